// Model file names and folder listings, on the real file system.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ProFiles.h"
#include "ProString.h"
#include "platform/standin/calls/arrays.h"
#include "platform/standin/session/session.h"
#include "platform/standin/session/unicode.h"

namespace {

// Both '/' and '\\' count as separators, so a path written with either kind splits the same way.
bool IsSeparator(char16_t c) { return c == u'/' || c == u'\\'; }

bool IsDigits(std::u16string_view text)
{
    // An empty text is not digits. So a name ending in a dot, such as "box.prt.", has no version
    // part.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

// N counts the terminator, so at most N - 1 characters fit. A longer text fails without writing
// anything. A null buffer only has its length checked.
template <int N>
bool CopyOut(std::u16string_view text, ProWchar* buffer)
{
    if (text.size() >= N) {
        return false;
    }
    if (buffer != nullptr) {
        std::copy(text.begin(), text.end(), buffer);
        buffer[text.size()] = 0;
    }
    return true;
}

// Only ASCII A-Z are folded to lower case. Every other character must match exactly.
char16_t Lower(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c; }

// '*' any run of characters, '?' one character; letters match either case,
// as on the file systems the session runs on elsewhere.
bool Matches(std::u16string_view name, std::u16string_view filter)
{
    // An empty filter matches only an empty name, so the recursion ends when both run out
    // together.
    if (filter.empty()) {
        return name.empty();
    }
    // A '*' tries each suffix of the name, from the whole name down to the empty one (skip ==
    // name.size()). So "a*" matches "a", and "*" matches any name.
    if (filter[0] == u'*') {
        for (size_t skip = 0; skip <= name.size(); ++skip) {
            if (Matches(name.substr(skip), filter.substr(1))) {
                return true;
            }
        }
        return false;
    }
    // Example: "?X" against "ax" matches: '?' takes 'a', then 'X' and 'x' fold to the same letter.
    // "?x" against "a" fails because the name runs out.
    return !name.empty() && (filter[0] == u'?' || Lower(filter[0]) == Lower(name[0])) &&
           Matches(name.substr(1), filter.substr(1));
}

// A null array means the caller does not want this kind of entry. That counts as success, so the
// listing goes on. Entries are added at the end, after the current count.
bool Append(ProArray* array, const std::filesystem::path& path)
{
    if (array == nullptr) {
        return true;
    }
    ProPath entry = {};
    if (!CopyOut<PRO_PATH_SIZE>(standin::Utf8ToUtf16(path.string()), entry)) {
        return true;  // a path the caller could not hold is not listed
    }
    int count = standin::ArrayCount(*array);
    // The result is false only when the array count is negative or the insert fails. ProFilesList
    // then stops with bad inputs.
    return count >= 0 && standin::InsertIntoArray(array, count, 1, &entry) == PRO_TK_NO_ERROR;
}

}  // namespace

ProError ProFileMdlnameParse(const ProWchar* path, ProPath folder, ProPath name, ProName extension, int* version)
{
    STANDIN_CALL("ProFileMdlnameParse");
    std::u16string_view text = standin::WideInBuffer(path, PRO_PATH_SIZE);
    // A text that fills the whole buffer leaves no room for a terminator, so it is rejected like
    // an empty one.
    if (text.empty() || text.size() == PRO_PATH_SIZE) {
        return PRO_TK_BAD_INPUTS;
    }
    // cut ends just after the last separator, or at 0 when there is none.
    size_t cut = text.size();
    while (cut > 0 && !IsSeparator(text[cut - 1])) {
        --cut;
    }
    std::u16string_view file = text.substr(cut);
    // With no separator the folder is ".". A separator at index 0 keeps "/" as the folder.
    // Otherwise the trailing separator is dropped: "dir/sub/box.prt.3" gives cut 8 and folder
    // "dir/sub".
    std::u16string_view folderPart = cut == 0 ? u"." : text.substr(0, cut == 1 ? 1 : cut - 1);
    // A path ending in a separator, or naming "." or "..", has no file name to parse.
    if (file.empty() || file == u"." || file == u"..") {
        return PRO_TK_BAD_INPUTS;
    }
    int versionNumber = 0;
    size_t dot = file.rfind(u'.');
    // A trailing all-digit part is a version only if another dot comes before it. "box.prt.3"
    // gives version 3. In "box.3" the "3" stays as the extension.
    if (dot != std::u16string_view::npos && file.find(u'.') < dot && IsDigits(file.substr(dot + 1))) {
        std::string digits = standin::Utf16ToUtf8(file.substr(dot + 1));
        // More than nine digits gives version 0. This keeps std::stoi within int range; 999999999
        // is the largest value read.
        versionNumber = digits.size() > 9 ? 0 : std::stoi(digits);
        file = file.substr(0, dot);
        // After the version is cut off, the last remaining dot is found again for the extension:
        // "box.prt" gives dot 3.
        dot = file.rfind(u'.');
    }
    // With no dot the whole file name is the stem and the extension is empty. "box.prt" gives stem
    // "box" and extension "prt".
    std::u16string_view stem = dot == std::u16string_view::npos ? file : file.substr(0, dot);
    std::u16string_view ending = dot == std::u16string_view::npos ? u"" : file.substr(dot + 1);
    // The outputs are copied in order: folder, then name, then extension. An earlier buffer may
    // already be written when a later one is too small.
    if (!CopyOut<PRO_PATH_SIZE>(folderPart, folder) || !CopyOut<PRO_PATH_SIZE>(stem, name) ||
        !CopyOut<PRO_NAME_SIZE>(ending, extension)) {
        return PRO_TK_BAD_INPUTS;
    }
    // The version output is optional. It stays untouched when null.
    if (version != nullptr) {
        *version = versionNumber;
    }
    return PRO_TK_NO_ERROR;
}

ProError ProFilesList(const ProWchar* folder, const ProWchar* filter, int listingOption, ProArray* files,
                      ProArray* folders)
{
    STANDIN_CALL("ProFilesList");
    std::u16string_view folderText = standin::WideInBuffer(folder, PRO_PATH_SIZE);
    // Only PRO_FILE_LIST_MATCHING is accepted, and at least one of the two output arrays must be
    // given.
    if (folderText.empty() || folderText.size() == PRO_PATH_SIZE || filter == nullptr ||
        listingOption != PRO_FILE_LIST_MATCHING || (files == nullptr && folders == nullptr)) {
        return PRO_TK_BAD_INPUTS;
    }
    std::filesystem::path where = standin::Utf16ToUtf8(folderText);
    // Names are never empty, so an empty filter lists nothing.
    std::u16string_view pattern = standin::WideInBuffer(filter, PRO_PATH_SIZE);
    std::error_code error;
    std::vector<std::filesystem::directory_entry> entries;
    // The error_code form of the constructor reports a folder that cannot be opened through error,
    // rather than by throwing.
    for (const auto& entry : std::filesystem::directory_iterator(where, error)) {
        entries.push_back(entry);
    }
    // A missing or unreadable folder is reported as not found, and nothing is appended.
    if (error) {
        return PRO_TK_E_NOT_FOUND;
    }
    // directory_entry compares by path, so the listing comes out in path order whatever order the
    // file system returns.
    std::sort(entries.begin(), entries.end());
    for (const auto& entry : entries) {
        // Only the last path component is matched against the filter, never the folder part.
        if (!Matches(standin::Utf8ToUtf16(entry.path().filename().string()), pattern)) {
            continue;
        }
        // If the type cannot be read, is_directory gives false and the entry is listed as a file.
        std::error_code ignored;
        bool listed = entry.is_directory(ignored) ? Append(folders, entry.path()) : Append(files, entry.path());
        // A failed append stops the listing. Entries appended before it stay in the arrays.
        if (!listed) {
            return PRO_TK_BAD_INPUTS;
        }
    }
    return PRO_TK_NO_ERROR;
}
