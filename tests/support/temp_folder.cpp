/*
 * Makes a uniquely named folder under the system temporary directory, writes files into it, and
 * removes it with all its contents on destruction. ReadFile reads a whole file back.
 */
#include "tests/support/temp_folder.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "nimbus-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so `pattern` becomes the path of the folder it made.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    // Errors are ignored, so destruction never throws.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::Write(const std::string& name, const std::string& content) const
{
    std::filesystem::path file = path_ / name;
    // Names may include subfolders, which are created first.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << content;
    return file;
}

std::string ReadFile(const std::filesystem::path& file)
{
    // A missing or unreadable file yields an empty string.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
