// "familyTable": the instances of a generic model, in visit order.
#include "platform/standin/model/model_section_readers.h"

namespace standin {
namespace {

constexpr KeyReader<FamilyInstanceData> kInstanceKeys[] = {
    {"name", [](const JsonNode& v, FamilyInstanceData& i) { i.name = WideString(v); }},
    {"file", [](const JsonNode& v, FamilyInstanceData& i) { i.file = v.String(); }},
    {"failure", [](const JsonNode& v, FamilyInstanceData& i) { i.failure = v.Int(); }},
};

}  // namespace

void ReadFamilyTable(const JsonNode& list, ProMdlObject& model)
{
    for (size_t i = 0; i < list.Size(); ++i) {
        JsonNode entry = list.At(i);
        FamilyInstanceData instance;
        ReadKeys(entry, kInstanceKeys, instance);
        // The name must be non-empty and shorter than PRO_NAME_SIZE characters.
        if (instance.name.empty() || instance.name.size() >= PRO_NAME_SIZE) {
            entry.Fail("an instance needs a \"name\" of 1 to 31 characters");
        }
        // Fails when both sides match: no file with a zero failure, or a file together with a
        // non-zero failure, so exactly one of the two must be given.
        if (instance.file.empty() == (instance.failure == 0)) {
            entry.Fail("an instance needs either a \"file\" or a non-zero \"failure\"");
        }
        // A value with a directory part, such as "sub/a.prt", has the filename "a.prt" and is
        // rejected.
        if (!instance.file.empty() && std::filesystem::path(instance.file).filename() != instance.file) {
            entry.Fail("an instance's \"file\" is a file name in the generic's folder");
        }
        // Compares with the instances already stored, so the first of two equal names is kept and
        // the second fails.
        for (const auto& earlier : model.familyTable) {
            if (earlier.name == instance.name) {
                entry.Fail("the name of an earlier instance");
            }
        }
        model.familyTable.push_back(std::move(instance));
    }
}

}  // namespace standin
