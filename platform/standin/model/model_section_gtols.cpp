// An annotation's "gtol": a geometric tolerance's type, owner, record of the
// older interface, attachment, value and datum texts, symbols, envelopes and
// references.
#include "platform/standin/model/model_section_readers.h"

namespace standin {
namespace {

// Null gives a default OptionalText; anything else gives one flagged present, with the text read
// as a wide string.
OptionalText ReadOptionalText(const JsonNode& value)
{
    return value.IsNull() ? OptionalText{} : OptionalText{true, WideString(value)};
}

// Keeps one entry per list item, nulls included, so positions in the list are preserved.
std::vector<OptionalText> ReadOptionalTexts(const JsonNode& list)
{
    std::vector<OptionalText> texts;
    for (size_t i = 0; i < list.Size(); ++i) {
        texts.push_back(ReadOptionalText(list.At(i)));
    }
    return texts;
}

// One leader's type, readable flag and selection.
constexpr KeyReader<GtolLeaderData> kLeaderKeys[] = {
    {"type", [](const JsonNode& v, GtolLeaderData& l) { l.type = v.Int(); }},
    {"readable", [](const JsonNode& v, GtolLeaderData& l) { l.readable = v.Bool(); }},
    {"selection", [](const JsonNode& v, GtolLeaderData& l) { l.selection = ReadSelection(v); }},
};

std::vector<GtolLeaderData> ReadLeaders(const JsonNode& list)
{
    std::vector<GtolLeaderData> leaders;
    // Each leader object is read into a fresh GtolLeaderData, so keys missing from one leader do
    // not carry over from the previous one.
    for (size_t i = 0; i < list.Size(); ++i) {
        GtolLeaderData leader;
        ReadKeys(list.At(i), kLeaderKeys, leader);
        leaders.push_back(leader);
    }
    return leaders;
}

constexpr KeyReader<GtolDatumRefData> kDatumRefKeys[] = {
    {"readable", [](const JsonNode& v, GtolDatumRefData& d) { d.readable = v.Bool(); }},
    {"basic",
     [](const JsonNode& v, GtolDatumRefData& d) {
         // Having a "basic" key at all sets hasBasic; "compound" below works the same way.
         d.hasBasic = true;
         d.basic = ReadSelection(v);
     }},
    {"basicCondition", [](const JsonNode& v, GtolDatumRefData& d) { d.basicCondition = v.Int(); }},
    {"compound",
     [](const JsonNode& v, GtolDatumRefData& d) {
         d.hasCompound = true;
         d.compound = ReadSelection(v);
     }},
    {"compoundCondition", [](const JsonNode& v, GtolDatumRefData& d) { d.compoundCondition = v.Int(); }},
};

// Up to three, primary first; null for a position without a reference. The
// whole list null: the call fails.
void ReadDatumRefs(const JsonNode& list, GtolRecordData& record)
{
    // A null list clears hasDatumRefs and skips both the count check and the loop.
    record.hasDatumRefs = !list.IsNull();
    // Capping the count at three keeps i within 0 to 2 for hasDatumRef and datumRefs below.
    if (record.hasDatumRefs && list.Size() > 3) {
        list.Fail("a tolerance has at most three datum references");
    }
    for (size_t i = 0; record.hasDatumRefs && i < list.Size(); ++i) {
        // Each position is flagged separately: for [null, {...}] the primary slot stays empty and
        // the secondary is read.
        record.hasDatumRef[i] = !list.At(i).IsNull();
        if (record.hasDatumRef[i]) {
            // A datum reference is read into the slot that matches its list position.
            ReadKeys(list.At(i), kDatumRefKeys, record.datumRefs[i]);
        }
    }
}

// These three nested tables write into the same GtolRecordData as kRecordKeys, so "reference",
// "placement" and "projectedZone" fill flat fields of the record rather than sub-objects.
constexpr KeyReader<GtolRecordData> kReferenceKeys[] = {
    {"type", [](const JsonNode& v, GtolRecordData& r) { r.referenceType = v.Int(); }},
    {"selection", [](const JsonNode& v, GtolRecordData& r) { r.reference = ReadSelection(v); }},
};

constexpr KeyReader<GtolRecordData> kPlacementKeys[] = {
    {"type", [](const JsonNode& v, GtolRecordData& r) { r.placementType = v.Int(); }},
    {"dimension", [](const JsonNode& v, GtolRecordData& r) { r.dimensionId = v.Int(); }},
    {"gtol", [](const JsonNode& v, GtolRecordData& r) { r.placementGtolId = v.Int(); }},
    {"leaders", [](const JsonNode& v, GtolRecordData& r) { r.leaders = ReadLeaders(v); }},
};

// A projected zone spreads over three record fields: the zone value, a height flag and the height
// as a double.
constexpr KeyReader<GtolRecordData> kProjectedZoneKeys[] = {
    {"zone", [](const JsonNode& v, GtolRecordData& r) { r.projectedZone = v.Int(); }},
    {"heightFlag", [](const JsonNode& v, GtolRecordData& r) { r.zoneHeightFlag = v.Int(); }},
    {"height", [](const JsonNode& v, GtolRecordData& r) { r.zoneHeight = v.Double(); }},
};

// Value and flag pairs such as composite and compositeValue, or perUnit and valuePerUnit, are
// independent keys; nothing here requires one when the other is present.
constexpr KeyReader<GtolRecordData> kRecordKeys[] = {
    {"reference",
     [](const JsonNode& v, GtolRecordData& r) {
         // The flag is set even when the nested object has no keys.
         r.hasReference = true;
         ReadKeys(v, kReferenceKeys, r);
     }},
    {"placement",
     [](const JsonNode& v, GtolRecordData& r) {
         r.hasPlacement = true;
         ReadKeys(v, kPlacementKeys, r);
     }},
    {"datumReferences", ReadDatumRefs},
    {"composite", [](const JsonNode& v, GtolRecordData& r) { r.composite = v.Int(); }},
    {"compositeValue", [](const JsonNode& v, GtolRecordData& r) { r.compositeValue = v.Double(); }},
    {"overall", [](const JsonNode& v, GtolRecordData& r) { r.overall = v.Int(); }},
    {"overallValue", [](const JsonNode& v, GtolRecordData& r) { r.overallValue = v.Double(); }},
    {"perUnit", [](const JsonNode& v, GtolRecordData& r) { r.perUnit = v.Int(); }},
    {"valuePerUnit", [](const JsonNode& v, GtolRecordData& r) { r.valuePerUnit = v.Double(); }},
    {"unitAreaOrLength", [](const JsonNode& v, GtolRecordData& r) { r.unitAreaOrLength = v.Double(); }},
    {"materialCondition", [](const JsonNode& v, GtolRecordData& r) { r.materialCondition = v.Int(); }},
    {"statisticTolerance", [](const JsonNode& v, GtolRecordData& r) { r.statisticTolerance = v.Int(); }},
    {"diameter", [](const JsonNode& v, GtolRecordData& r) { r.diameter = v.Int(); }},
    {"freeState", [](const JsonNode& v, GtolRecordData& r) { r.freeState = v.Int(); }},
    {"tangentPlane", [](const JsonNode& v, GtolRecordData& r) { r.tangentPlane = v.Int(); }},
    {"projectedZone",
     [](const JsonNode& v, GtolRecordData& r) {
         r.hasProjectedZone = true;
         ReadKeys(v, kProjectedZoneKeys, r);
     }},
    {"profileBoundary", [](const JsonNode& v, GtolRecordData& r) { r.profileBoundary = v.Int(); }},
    {"profileOutside", [](const JsonNode& v, GtolRecordData& r) { r.profileOutside = v.Int(); }},
};

// Row keys also write straight into the GtolData, filling four parallel lists of optional texts.
constexpr KeyReader<GtolData> kRowKeys[] = {
    {"values", [](const JsonNode& v, GtolData& g) { g.rowValues = ReadOptionalTexts(v); }},
    {"primary", [](const JsonNode& v, GtolData& g) { g.rowPrimaries = ReadOptionalTexts(v); }},
    {"secondary", [](const JsonNode& v, GtolData& g) { g.rowSecondaries = ReadOptionalTexts(v); }},
    {"tertiary", [](const JsonNode& v, GtolData& g) { g.rowTertiaries = ReadOptionalTexts(v); }},
};

void ReadDatums(const JsonNode& list, GtolData& gtol)
{
    // More than three datums fail before any slot is written; an empty list still sets hasDatums.
    if (list.Size() > 3) {
        list.Fail("a tolerance names at most three datums");
    }
    gtol.hasDatums = true;
    for (size_t i = 0; i < list.Size(); ++i) {
        // Each datum text is stored at its list position; slots past the list length are not
        // touched.
        gtol.datums[i] = ReadOptionalText(list.At(i));
    }
}

void ReadLineEnvelopes(const JsonNode& list, GtolData& gtol)
{
    // All envelopes are read before the count is checked, so a list of 21 fails only after reading
    // all of them, while 20 passes.
    gtol.envelopes = ReadEnvelopes(list);
    if (gtol.envelopes.size() > 20) {
        list.Fail("a tolerance has at most 20 lines of text");
    }
}

// Top-level gtol keys; nested objects are handed to kRecordKeys, kRowKeys and the helpers above.
constexpr KeyReader<GtolData> kGtolKeys[] = {
    {"type", [](const JsonNode& v, GtolData& g) { g.type = v.Int(); }},
    {"topModel", [](const JsonNode& v, GtolData& g) { g.topModelFile = v.String(); }},
    {"record",
     [](const JsonNode& v, GtolData& g) {
         // A null record clears hasRecord and is not read; "attachLeaders" and "references" below
         // follow the same pattern.
         g.hasRecord = !v.IsNull();
         if (g.hasRecord) {
             ReadKeys(v, kRecordKeys, g.record);
         }
     }},
    {"attachLeaders",
     [](const JsonNode& v, GtolData& g) {
         g.hasAttach = !v.IsNull();
         if (g.hasAttach) {
             g.attachLeaders = ReadLeaders(v);
         }
     }},
    {"rows",
     [](const JsonNode& v, GtolData& g) {
         // hasRows and hasValue are set whenever their key appears; these keys have no null case
         // here.
         g.hasRows = true;
         ReadKeys(v, kRowKeys, g);
     }},
    {"value",
     [](const JsonNode& v, GtolData& g) {
         g.hasValue = true;
         g.value = WideString(v);
     }},
    {"datums", ReadDatums},
    {"allAround", [](const JsonNode& v, GtolData& g) { g.allAround = v.Int(); }},
    {"allOver", [](const JsonNode& v, GtolData& g) { g.allOver = v.Int(); }},
    {"boundary", [](const JsonNode& v, GtolData& g) { g.boundary = v.Int(); }},
    {"unilateral", [](const JsonNode& v, GtolData& g) { g.unilateral = v.Int(); }},
    {"outside", [](const JsonNode& v, GtolData& g) { g.outside = v.Int(); }},
    {"envelopes", ReadLineEnvelopes},
    {"rightTextEnvelope", [](const JsonNode& v, GtolData& g) { g.rightTextEnvelope = ReadEnvelope(v); }},
    {"references",
     [](const JsonNode& v, GtolData& g) {
         g.hasReferences = !v.IsNull();
         if (g.hasReferences) {
             g.references = ReadSelections(v);
         }
     }},
};

}  // namespace

// The entry point for an annotation's gtol object; everything else in this file is reached through
// kGtolKeys.
void ReadGtol(const JsonNode& object, GtolData& gtol)
{
    ReadKeys(object, kGtolKeys, gtol);
}

}  // namespace standin
