/*
 * Builds a ProMdlObject from a model file's path and its JSON text. The name and type come from
 * the file name alone, and the text, read from disk or already in memory, goes to
 * ReadModelSections to fill in the rest. Both readers call ModelNamedAfter first, so a file with
 * an unknown ending is refused before anything is opened or parsed. ReadModelFile also checks with
 * ExpectRegularFile that the path is not a folder, FIFO, socket or device before reading it.
 */
#include "platform/standin/model/model_file.h"

#include <algorithm>
#include <cctype>

#include "platform/standin/model/json_reader.h"
#include "platform/standin/session/unicode.h"

namespace standin {

int ModelTypeFromFileName(const std::filesystem::path& file)
{
    std::string ending = file.extension().string();
    // Lowercased so that "Part.PRT" also counts as a part; the lambda takes unsigned char so
    // tolower gets a valid value for bytes above 127.
    std::transform(ending.begin(), ending.end(), ending.begin(), [](unsigned char c) { return std::tolower(c); });
    // extension() keeps the dot: "bolt.prt" gives ".prt", while "bolt" gives "" and falls through
    // to 0.
    if (ending == ".prt") {
        return PRO_MDL_PART;
    }
    if (ending == ".asm") {
        return PRO_MDL_ASSEMBLY;
    }
    if (ending == ".drw") {
        return PRO_MDL_DRAWING;
    }
    return 0;
}

// stem() drops only the last ending, so "a.b.prt" gives the name "a.b".
std::u16string ModelNameFromFileName(const std::filesystem::path& file) { return Utf8ToUtf16(file.stem().string()); }

void ExpectRegularFile(const std::filesystem::path& file)
{
    // A folder or a FIFO must be refused before it is opened: reading a FIFO
    // would wait for a writer that never comes.
    constexpr struct {
        std::filesystem::file_type type;
        const char* what;
    } kNotModelFiles[] = {
        {std::filesystem::file_type::directory, "a folder, not a model file"},
        {std::filesystem::file_type::fifo, "a FIFO, not a model file"},
        {std::filesystem::file_type::socket, "a socket, not a model file"},
        {std::filesystem::file_type::block, "a device, not a model file"},
        {std::filesystem::file_type::character, "a device, not a model file"},
    };
    std::error_code error;
    // The error_code overload keeps status from throwing. not_found is tested before the error, so
    // a missing path always raises ModelFileMissing and not the general read error.
    std::filesystem::file_type type = std::filesystem::status(file, error).type();
    if (type == std::filesystem::file_type::not_found) {
        throw ModelFileMissing("no such file");
    }
    if (error) {
        throw ModelFileError("cannot be read: " + error.message());
    }
    // Types not in the table, such as a regular file, pass without throwing.
    for (const auto& notModel : kNotModelFiles) {
        if (notModel.type == type) {
            throw ModelFileError(notModel.what);
        }
    }
}

namespace {

// A model named and typed after its file, with nothing read yet.
std::unique_ptr<ProMdlObject> ModelNamedAfter(const std::filesystem::path& file)
{
    auto model = std::make_unique<ProMdlObject>();
    model->file = file;
    model->name = ModelNameFromFileName(file);
    model->type = ModelTypeFromFileName(file);
    // A type of 0 means the ending was none of the three known ones.
    if (model->type == 0) {
        throw ModelFileError("the file name must end in .prt, .asm or .drw");
    }
    return model;
}

}  // namespace

std::unique_ptr<ProMdlObject> ReadModelFile(const std::filesystem::path& file)
{
    auto model = ModelNamedAfter(file);
    // This check runs after ModelNamedAfter, so a bad ending is reported even for a path that does
    // not exist.
    ExpectRegularFile(file);
    // The callback captures the model by reference and fills it in place from the parsed root.
    ReadJsonFile(file.string(), [&](const JsonNode& root) { ReadModelSections(root, *model); });
    return model;
}

std::unique_ptr<ProMdlObject> ReadModelText(std::string_view text, const std::filesystem::path& file)
{
    auto model = ModelNamedAfter(file);
    // Nothing on disk is touched: `file` only supplies the model's name and type.
    ReadJsonText(text, [&](const JsonNode& root) { ReadModelSections(root, *model); });
    return model;
}

}  // namespace standin
