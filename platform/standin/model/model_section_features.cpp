// "features": the model's features in visit order.
#include "platform/standin/model/model_section_readers.h"

namespace standin {

// Null clears hasName and leaves name as it was; otherwise only name is set, so hasName keeps its
// prior value.
void ReadItemName(const JsonNode& value, ItemData& item)
{
    if (value.IsNull()) {
        item.hasName = false;  // the session cannot tell the name
    } else {
        item.name = WideString(value);
    }
}

// Reads row by row, so value[row][column] becomes matrix[row][column]; the same message what is
// reported for a wrong outer count and for any row that is not four long.
Matrix4 ReadMatrix4(const JsonNode& value, const char* what)
{
    if (value.Size() != 4) {
        value.Fail(what);
    }
    Matrix4 matrix = {};
    for (size_t row = 0; row < 4; ++row) {
        JsonNode numbers = value.At(row);
        if (numbers.Size() != 4) {
            numbers.Fail(what);
        }
        for (size_t column = 0; column < 4; ++column) {
            matrix[row][column] = numbers.At(column).Double();
        }
    }
    return matrix;
}

namespace {

// null for a placement the session cannot read.
void ReadPlacement(const JsonNode& value, FeatureData& feature)
{
    // Null clears hasPlacement and leaves placement as it was; any other value must be a full
    // four-by-four matrix.
    feature.hasPlacement = !value.IsNull();
    if (feature.hasPlacement) {
        feature.placement = ReadMatrix4(value, "a placement is four rows of four numbers");
    }
}

// A shrinkwrap's copy-geometry features by id; null: asking for them fails.
void ReadCopyGeoms(const JsonNode& value, FeatureData& feature)
{
    feature.hasCopyGeoms = !value.IsNull();
    // The loop tests hasCopyGeoms first, so a null value is never sized; an empty list gives
    // hasCopyGeoms true with no ids.
    for (size_t i = 0; feature.hasCopyGeoms && i < value.Size(); ++i) {
        feature.copyGeoms.push_back(value.At(i).Int());
    }
}

// Each entry pairs a JSON key with the code that stores it; "placement" and "copyGeoms" use the
// helpers above so that they also set their presence flags.
constexpr KeyReader<FeatureData> kFeatureKeys[] = {
    {"id", [](const JsonNode& v, FeatureData& f) { f.id = v.Int(); }},
    {"name", [](const JsonNode& v, FeatureData& f) { ReadItemName(v, f); }},
    {"hidden", [](const JsonNode& v, FeatureData& f) { f.hidden = v.Bool(); }},
    {"type", [](const JsonNode& v, FeatureData& f) { f.typeNumber = v.Int(); }},
    {"typeName", [](const JsonNode& v, FeatureData& f) { f.typeName = WideString(v); }},
    {"subtype", [](const JsonNode& v, FeatureData& f) { f.subtype = WideString(v); }},
    {"status", [](const JsonNode& v, FeatureData& f) { f.status = v.Int(); }},
    {"visible", [](const JsonNode& v, FeatureData& f) { f.visible = v.Bool(); }},
    {"model", [](const JsonNode& v, FeatureData& f) { f.componentFile = v.String(); }},
    {"parameters", [](const JsonNode& v, FeatureData& f) { f.parameters = ReadParameters(v); }},
    {"placed", [](const JsonNode& v, FeatureData& f) { f.placed = v.Bool(); }},
    {"placement", ReadPlacement},
    {"bulkItem", [](const JsonNode& v, FeatureData& f) { f.bulkItem = v.Bool(); }},
    {"modelName", [](const JsonNode& v, FeatureData& f) { f.modelName = WideString(v); }},
    {"defaultName", [](const JsonNode& v, FeatureData& f) { f.defaultName = WideString(v); }},
    {"variantModel", [](const JsonNode& v, FeatureData& f) { f.variantModelFile = v.String(); }},
    {"geomitems", [](const JsonNode& v, FeatureData& f) { f.geomitems = ReadGeomitemRefs(v); }},
    {"copyGeoms", ReadCopyGeoms},
    {"sections", [](const JsonNode& v, FeatureData& f) { f.sections = ReadSections(v); }},
};

}  // namespace

void ReadFeatures(const JsonNode& list, ProMdlObject& model)
{
    // Feature ids are checked only to be above zero, not for uniqueness, unlike the geometry,
    // layer and explode-state lists.
    model.features = ReadItems(list, kFeatureKeys, ITEM_TYPE_FEATURE, "feature", IdCheck::AboveZero);
}

}  // namespace standin
