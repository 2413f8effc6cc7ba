// "cables", "harnesses" and "harnessTessellationFailure": a harness model's
// cables, and the harnesses of an assembly.
#include "platform/standin/model/model_section_readers.h"

namespace standin {
namespace {

// [r, g, b] for an RGB colour, or the number of another colour method.
void ReadCableColor(const JsonNode& value, CableData& cable)
{
    // hasColor is set for any value: an integer is taken as a colour method number, and anything
    // else is read as [r, g, b].
    cable.hasColor = true;
    if (value.IsInteger()) {
        cable.colorMethod = value.Int();
        // The RGB method number cannot stand alone because it needs the three components, so it
        // must come as a list.
        if (cable.colorMethod == PRO_COLOR_METHOD_RGB) {
            value.Fail("an RGB cable colour is given as [r, g, b]");
        }
        return;
    }
    cable.colorMethod = PRO_COLOR_METHOD_RGB;
    cable.color = ReadColor(value);
}

// Shared by cables and the model: a status of PRO_TK_NO_ERROR is rejected, and any other integer
// is returned.
int ReadFailure(const JsonNode& value)
{
    int status = value.Int();
    if (status == PRO_TK_NO_ERROR) {
        value.Fail("a failure needs a status other than 0");
    }
    return status;
}

constexpr KeyReader<CableData> kCableKeys[] = {
    {"id", [](const JsonNode& v, CableData& c) { c.id = v.Int(); }},
    {"name", [](const JsonNode& v, CableData& c) { ReadItemName(v, c); }},
    {"color", ReadCableColor},
    {"appearance",
     [](const JsonNode& v, CableData& c) {
         // An "appearance" key sets hasAppearance and reads a colour through ReadColor, the same
         // way as the list form of "color".
         c.hasAppearance = true;
         c.appearance = ReadColor(v);
     }},
    {"tessellation", [](const JsonNode& v, CableData& c) { c.tessellation = ReadTessellation(v); }},
    {"shape", [](const JsonNode& v, CableData& c) { c.shape = ReadShape(v); }},
    {"tessellationFailure", [](const JsonNode& v, CableData& c) { c.tessellationFailure = ReadFailure(v); }},
};

}  // namespace

void ReadCables(const JsonNode& list, ProMdlObject& model)
{
    // Any "cables" key marks the model as a harness, even an empty list.
    model.isHarness = true;
    model.cables = ReadItems(list, kCableKeys, ITEM_TYPE_CABLE, "cable", IdCheck::AboveZeroAndUnique);
    // Each cable entry is also checked by CheckMeshSource, after all cables have been read.
    for (size_t i = 0; i < list.Size(); ++i) {
        CheckMeshSource(list.At(i));
    }
}

void ReadHarnessFiles(const JsonNode& list, ProMdlObject& model)
{
    for (size_t i = 0; i < list.Size(); ++i) {
        // Kept as strings in list order.
        model.harnessFiles.push_back(list.At(i).String());
    }
}

void ReadHarnessTessellationFailure(const JsonNode& value, ProMdlObject& model)
{
    model.harnessTessellationFailure = ReadFailure(value);
}

}  // namespace standin
