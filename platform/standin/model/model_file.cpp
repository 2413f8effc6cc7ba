#include "model_file.h"

#include <algorithm>
#include <cctype>

#include "json_reader.h"
#include "unicode.h"

namespace standin {

int ModelTypeFromFileName(const std::filesystem::path& file)
{
    std::string ending = file.extension().string();
    std::transform(ending.begin(), ending.end(), ending.begin(), [](unsigned char c) { return std::tolower(c); });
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

std::u16string ModelNameFromFileName(const std::filesystem::path& file) { return Utf8ToUtf16(file.stem().string()); }

std::unique_ptr<ProMdlObject> ReadModelFile(const std::filesystem::path& file)
{
    auto model = std::make_unique<ProMdlObject>();
    model->file = file;
    model->name = ModelNameFromFileName(file);
    model->type = ModelTypeFromFileName(file);
    if (model->type == 0) {
        throw ModelFileError("the file name must end in .prt, .asm or .drw");
    }
    if (!std::filesystem::is_regular_file(file)) {
        throw ModelFileError("no such file");
    }
    ReadJsonFile(file.string(), [&](const JsonNode& root) { ReadModelSections(root, *model); });
    return model;
}

}  // namespace standin
