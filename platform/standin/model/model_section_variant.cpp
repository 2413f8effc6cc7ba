// "isVariantFeatureModel" and "variantFeaturePath": the model as the product
// of a variant feature of an assembly, and the path to that feature.
#include "ProAsmcomppath.h"
#include "platform/standin/model/model_section_readers.h"

namespace standin {
namespace {

constexpr KeyReader<PathData> kPathKeys[] = {
    {"root", [](const JsonNode& v, PathData& p) { p.rootFile = v.String(); }},
    {"componentIds", [](const JsonNode& v, PathData& p) { p.componentIds = ReadComponentIds(v); }},
};

}  // namespace

std::vector<int> ReadIntegers(const JsonNode& list)
{
    std::vector<int> values;
    for (size_t i = 0; i < list.Size(); ++i) {
        values.push_back(list.At(i).Int());
    }
    return values;
}

// Every path of a model file goes through here: the session's path records
// hold no more ids than a toolkit path.
std::vector<int> ReadComponentIds(const JsonNode& list)
{
    std::vector<int> ids = ReadIntegers(list);
    if (ids.size() > static_cast<size_t>(PRO_MAX_ASSEM_LEVEL)) {
        list.Fail("a path holds at most 25 component ids");
    }
    return ids;
}

PathData ReadPath(const JsonNode& object)
{
    PathData path;
    ReadKeys(object, kPathKeys, path);
    if (path.rootFile.empty()) {
        object.Fail("a path needs a \"root\" model file");
    }
    return path;
}

void ReadVariantFeatureFlag(const JsonNode& value, ProMdlObject& model) { model.variantFeatureFlag = value.Int(); }

void ReadVariantFeaturePath(const JsonNode& value, ProMdlObject& model)
{
    model.variantFeaturePath = ReadPath(value);
    model.hasVariantFeaturePath = true;
}

}  // namespace standin
