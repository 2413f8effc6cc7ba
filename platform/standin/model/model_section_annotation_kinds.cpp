// "setDatumTag", "dimension" and "symbol" of an annotation: what the set
// datum tag, dimension and detail-symbol calls read.
#include "platform/standin/model/model_section_readers.h"

namespace standin {
namespace {

// null: the call that reads the plane fails.
template <typename Data>
void ReadPlane(const JsonNode& value, Data& data)
{
    data.hasPlane = !value.IsNull();
    // For null, hasPlane is false and planeType is set to 0; a number sets both fields.
    data.planeType = data.hasPlane ? value.Int() : 0;
}

void ReadReferenceItem(const JsonNode& object, SetDatumTagData& tag)
{
    // For null, hasReference is false and referenceType and referenceId keep their old values.
    tag.hasReference = !object.IsNull();
    if (!tag.hasReference) {
        return;
    }
    SelectionData item = ReadSelection(object);
    tag.referenceType = item.type;
    tag.referenceId = item.id;
}

// Each entry pairs a JSON key with the code that fills the tag from its value. The has-flags are
// set only by their own key, so a flag stays unset for a key that was never read.
constexpr KeyReader<SetDatumTagData> kSetDatumTagKeys[] = {
    {"attachment",
     [](const JsonNode& v, SetDatumTagData& t) {
         t.hasAttachment = true;
         t.attachment = ReadSelection(v);
     }},
    {"reference", ReadReferenceItem},
    {"planeType", ReadPlane<SetDatumTagData>},
    {"needsConversion", [](const JsonNode& v, SetDatumTagData& t) { t.needsConversion = v.Bool(); }},
    {"label",
     [](const JsonNode& v, SetDatumTagData& t) {
         t.hasLabel = true;
         t.label = WideString(v);
     }},
    {"references",
     [](const JsonNode& v, SetDatumTagData& t) {
         t.hasReferences = true;
         t.references = ReadAnnotationReferences(v);
     }},
};

void ReadZExtension(const JsonNode& value, bool& has, Point3& end)
{
    // For null, the flag is cleared and the end point is left as it was.
    has = !value.IsNull();
    if (has) {
        end = ReadPoint3(value);
    }
}

constexpr KeyReader<DimensionLocationData> kLocationKeys[] = {
    {"text", [](const JsonNode& v, DimensionLocationData& l) { l.text = ReadPoint3(v); }},
    {"arrow1", [](const JsonNode& v, DimensionLocationData& l) { l.arrow1 = ReadPoint3(v); }},
    {"arrow2", [](const JsonNode& v, DimensionLocationData& l) { l.arrow2 = ReadPoint3(v); }},
    {"witness1", [](const JsonNode& v, DimensionLocationData& l) { l.witness1 = ReadPoint3(v); }},
    {"witness2", [](const JsonNode& v, DimensionLocationData& l) { l.witness2 = ReadPoint3(v); }},
    {"zExtension1",
     [](const JsonNode& v, DimensionLocationData& l) { ReadZExtension(v, l.hasZExtension1, l.zExtension1); }},
    {"zExtension2",
     [](const JsonNode& v, DimensionLocationData& l) { ReadZExtension(v, l.hasZExtension2, l.zExtension2); }},
    {"normal", [](const JsonNode& v, DimensionLocationData& l) { l.normal = ReadPoint3(v); }},
};

// [[SELECTION, SELECTION or null], ...]
void ReadAttachments(const JsonNode& list, DimensionData& dimension)
{
    for (size_t i = 0; i < list.Size(); ++i) {
        JsonNode pair = list.At(i);
        // Every entry must hold exactly two values, each a selection or null; for example
        // [selection, null] is accepted and [selection] fails.
        if (pair.Size() != 2) {
            pair.Fail("an attachment is two selections");
        }
        std::array<SelectionData, 2> attachment;
        for (size_t j = 0; j < 2; ++j) {
            // A null side clears hasItem and hasPath explicitly; its other fields keep their
            // default values.
            if (pair.At(j).IsNull()) {
                attachment[j].hasItem = false;
                attachment[j].hasPath = false;
            } else {
                attachment[j] = ReadSelection(pair.At(j));
            }
        }
        dimension.attachments.push_back(attachment);
    }
}

// [[REFERENCE, ...], [...], [...]]: the additional references of kinds 0, 1, 2.
void ReadAdditionalReferences(const JsonNode& list, DimensionData& dimension)
{
    // The position in the list gives the kind: the first inner list fills kind 0, the next kind 1.
    // A shorter list leaves the remaining kinds untouched.
    if (list.Size() > 3) {
        list.Fail("additional references come in at most three kinds");
    }
    for (size_t k = 0; k < list.Size(); ++k) {
        dimension.additionalReferences[k] = ReadAnnotationReferences(list.At(k));
    }
}

void ReadDecimals(const JsonNode& value, int& decimals)
{
    // Zero is accepted; any negative count fails on this value.
    decimals = value.Int();
    if (decimals < 0) {
        value.Fail("decimals are 0 or more");
    }
}

constexpr KeyReader<DimensionData> kDimensionKeys[] = {
    {"dimensionType", [](const JsonNode& v, DimensionData& d) { d.dimensionType = v.Int(); }},
    {"decimals", [](const JsonNode& v, DimensionData& d) { ReadDecimals(v, d.decimals); }},
    {"toleranceDecimals",
     [](const JsonNode& v, DimensionData& d) {
         d.hasToleranceDecimals = true;
         ReadDecimals(v, d.toleranceDecimals);
     }},
    {"nominalValue", [](const JsonNode& v, DimensionData& d) { d.nominalValue = v.Double(); }},
    {"displayedValue",
     [](const JsonNode& v, DimensionData& d) {
         d.hasDisplayedValue = true;
         d.displayedValue = v.Double();
     }},
    {"toleranceType", [](const JsonNode& v, DimensionData& d) { d.toleranceType = v.Int(); }},
    {"upperTolerance", [](const JsonNode& v, DimensionData& d) { d.upperTolerance = v.Double(); }},
    {"lowerTolerance", [](const JsonNode& v, DimensionData& d) { d.lowerTolerance = v.Double(); }},
    {"driving", [](const JsonNode& v, DimensionData& d) { d.driving = v.Bool(); }},
    {"baseline", [](const JsonNode& v, DimensionData& d) { d.baseline = v.Bool(); }},
    {"ordinate", [](const JsonNode& v, DimensionData& d) { d.ordinate = v.Bool(); }},
    {"inspection", [](const JsonNode& v, DimensionData& d) { d.inspection = v.Bool(); }},
    {"fractional", [](const JsonNode& v, DimensionData& d) { d.fractional = v.Bool(); }},
    {"reldriven", [](const JsonNode& v, DimensionData& d) { d.reldriven = v.Bool(); }},
    {"lines",
     [](const JsonNode& v, DimensionData& d) {
         // Lines are appended to d.lines rather than replacing it.
         for (size_t i = 0; i < v.Size(); ++i) {
             d.lines.push_back(WideString(v.At(i)));
         }
     }},
    {"attachments", ReadAttachments},
    {"additionalReferences", ReadAdditionalReferences},
    {"location",
     [](const JsonNode& v, DimensionData& d) {
         d.hasLocation = true;
         // hasLocation records that the key was present; location fields whose keys are missing
         // keep their earlier values.
         ReadKeys(v, kLocationKeys, d.location);
     }},
    {"ownerFeature", [](const JsonNode& v, DimensionData& d) { d.ownerFeatureId = v.Int(); }},
};

void ReadVariableTexts(const JsonNode& list, SymbolData& symbol)
{
    for (size_t i = 0; i < list.Size(); ++i) {
        JsonNode pair = list.At(i);
        // Each entry must be a two-element pair, the prompt first and the value second.
        if (pair.Size() != 2) {
            pair.Fail("a variable text is a prompt and a value");
        }
        symbol.variableTexts.push_back({WideString(pair.At(size_t{0})), WideString(pair.At(size_t{1}))});
    }
}

constexpr KeyReader<SymbolLeaderData> kLeaderKeys[] = {
    {"attachType", [](const JsonNode& v, SymbolLeaderData& l) { l.attachType = v.Int(); }},
    {"selection", [](const JsonNode& v, SymbolLeaderData& l) { l.selection = ReadSelection(v); }},
};

void ReadLeaders(const JsonNode& list, SymbolData& symbol)
{
    for (size_t i = 0; i < list.Size(); ++i) {
        SymbolLeaderData leader;
        // Each leader is read with its own key table, then copied into the symbol's list.
        ReadKeys(list.At(i), kLeaderKeys, leader);
        symbol.leaders.push_back(leader);
    }
}

constexpr KeyReader<SymbolData> kSymbolKeys[] = {
    {"variableTexts", ReadVariableTexts},
    {"leaders", ReadLeaders},
    {"planeType", ReadPlane<SymbolData>},
};

// A plane that can be read gets the next id of the model's planes.
template <typename Data>
void AddPlane(Data& data, ProMdlObject& model)
{
    // Plane ids count from 1 and are the list's size after the push. The list is shared by every
    // annotation in the model, so the first readable plane gets 1 and the next gets 2, whichever
    // annotation it belongs to.
    if (data.hasPlane) {
        model.annotationPlaneTypes.push_back(data.planeType);
        data.planeId = static_cast<int>(model.annotationPlaneTypes.size());
    }
}

}  // namespace

void ReadSetDatumTag(const JsonNode& object, AnnotationData& annotation)
{
    ReadKeys(object, kSetDatumTagKeys, annotation.setDatumTag);
}

void ReadDimension(const JsonNode& object, AnnotationData& annotation)
{
    ReadKeys(object, kDimensionKeys, annotation.dimension);
}

void ReadSymbol(const JsonNode& object, AnnotationData& annotation)
{
    // hasSymbol is set even when the object has no keys.
    annotation.hasSymbol = true;
    ReadKeys(object, kSymbolKeys, annotation.symbol);
}

void AddAnnotationKindPlanes(AnnotationData& annotation, ProMdlObject& model)
{
    // The tag's plane is added before the symbol's, so an annotation that has both gets the lower
    // id for its tag plane.
    AddPlane(annotation.setDatumTag, model);
    AddPlane(annotation.symbol, model);
}

}  // namespace standin
