/*
 * Writes the geometric tolerance attributes read through the newer interface onto the current
 * "Gtol", narrowing each text through a GtolTextBuffer. WriteGtolInfo runs its steps in a fixed
 * order: the datum names gathered by the composite rows, or by the single-row form when the
 * composite read fails, feed the later match against setDatumTagLabels. It also reads
 * variantModelOwners to name a variant feature model's owner, adds leader selections through
 * AddGtolLeaderSelections, and numbers text envelopes from the run-wide gtolEnvelopeLineNumber.
 */
#include "writer/annotations/gtol_info.h"

#include <tinyxml.h>

#include "ProMdlData.h"
#include "ProString.h"
#include "core/log_channel.h"
#include "core/text_helpers.h"
#include "core/toolkit_array.h"
#include "core/translation_options.h"
#include "writer/annotations/annotation_references.h"
#include "writer/annotations/gtol_data.h"
#include "writer/annotations/gtol_text.h"
#include "writer/annotations/notes.h"
#include "writer/annotations/owned_handle.h"
#include "writer/annotations/release_guard.h"
#include "writer/attribute_format.h"
#include "writer/element_scope.h"
#include "writer/enum_names.h"
#include "writer/model_getters.h"
#include "writer/writer_state.h"

namespace {

// Twenty tries for every tolerance, whatever its number of text lines.
constexpr int kEnvelopeLineTries = 20;

const char* const kDatumNames[3] = {"primaryDatum", "secondaryDatum", "tertiaryDatum"};

// The attribute name of row `row`: the base followed by the row index in decimal.
std::string RowAttribute(const char* base, int row) { return base + std::to_string(row); }

// An array of texts is released once its pass is done.
using TextArray = OwnedHandle<ProWchar**, [](ProWchar** texts) { WstringArrayRelease(texts); }>;
using OwnedText = OwnedHandle<ProWchar*, [](ProWchar* text) { ToolkitStringRelease(text); }>;

// The entries that are not null, each as the attribute of its row; datum
// names also go to the list.
void WriteRows(const TextArray& texts, const char* base, GtolTextBuffer& buffer,
               std::vector<std::u16string>* datumNames)
{
    ProWchar** entries = texts.Get();
    int count = ToolkitArraySize(entries);
    for (int row = 0; row < count; ++row) {
        if (entries[row] == nullptr) {
            continue;
        }
        // Rows keep their index when earlier entries are null: entries A, null, B give base0 and
        // base2. Each narrowed text is set before the next Narrow call reuses the buffer.
        currentParent->SetAttribute(RowAttribute(base, row), buffer.Narrow(entries[row]));
        if (datumNames != nullptr) {
            datumNames->emplace_back(entries[row]);
        }
    }
}

// The tolerance's top model, or the owner recorded for a variant feature
// model; null when it cannot be had.
ProMdl GtolOwnerModel(const ProGtol& gtol)
{
    ProMdl model = nullptr;
    if (ProGtolTopModelGet(&gtol, &model) != PRO_TK_NO_ERROR) {
        return nullptr;
    }
    // A variant feature model with no recorded owner is kept as it is.
    if (model != nullptr && IsVariantFeatureModel(model)) {
        auto owner = variantModelOwners.find(model);
        if (owner != variantModelOwners.end()) {
            model = owner->second;
        }
    }
    return model;
}

void WriteOwnerName(const ProGtol& gtol, GtolTextBuffer& buffer)
{
    ProMdlName name = {};
    ProMdl model = GtolOwnerModel(gtol);
    if (model == nullptr || ProMdlMdlnameGet(model, name) != PRO_TK_NO_ERROR) {
        name[0] = 0;
    }
    // The last slot is forced to a terminator so the name always ends; on a failed read the
    // attribute is written empty.
    name[PRO_MDLNAME_SIZE - 1] = 0;
    currentParent->SetAttribute("ownerName", buffer.Narrow(name));
}

void AddAttachLeaders(const ProGtol& gtol)
{
    ProGtolAttach attachment = nullptr;
    ReleaseGuard free([&] {
        if (attachment != nullptr) {
            ProGtolAttachFree(&attachment);
        }
    });
    // An attachment the call left is freed whatever its status.
    if (ProGtolAttachGet(&gtol, &attachment) == PRO_TK_NO_ERROR) {
        AddGtolAttachLeaders(attachment);
    }
}

// The set datum tags of the tolerance's own model whose label is one of the
// datum names.
void AddMatchingSetDatumTags(const ProGtol& gtol, const std::vector<std::u16string>& datumNames)
{
    for (const std::u16string& name : datumNames) {
        std::string text = WideToUtf8(name.c_str());
        // Every name is compared, as UTF-8, with every label, and only tags owned by the
        // tolerance's own model handle match.
        for (const auto& [label, tag] : setDatumTagLabels) {
            if (label == text && tag.owner == gtol.owner) {
                AddVisitedItemKey(tag, std::string());
            }
        }
    }
}

void WriteSymbolFlags(const ProGtol& gtol)
{
    struct Symbol {
        ProError (*get)(const ProGtol*, ProBoolean*);
        const char* attribute;
    };
    static constexpr Symbol kSymbols[] = {
        {ProGtolAllAroundGet, "showAllAroundSymbol"},
        {ProGtolAllOverGet, "showAllOverSymbol"},
    };
    // Unlike the record's symbol flags, these are written only when their getter succeeds.
    for (const Symbol& symbol : kSymbols) {
        ProBoolean flag = PRO_B_FALSE;
        if (symbol.get(&gtol, &flag) == PRO_TK_NO_ERROR) {
            currentParent->SetAttribute(symbol.attribute, BoolText(flag));
        }
    }
    ProBoolean boundary = PRO_B_FALSE;
    // A failed boundary read stops before the unilateral pair; outside is written only when
    // unilateral is exactly 1.
    if (ProGtolBoundaryDisplayGet(&gtol, &boundary) != PRO_TK_NO_ERROR) {
        return;
    }
    currentParent->SetAttribute("boundary", BoolText(boundary));
    ProBoolean unilateral = PRO_B_FALSE;
    ProBoolean outside = PRO_B_FALSE;
    if (ProGtolUnilateralGet(&gtol, &unilateral, &outside) != PRO_TK_NO_ERROR) {
        return;
    }
    currentParent->SetAttribute("unilateralSet", BoolText(unilateral));
    if (unilateral == 1) {
        currentParent->SetAttribute("outside", BoolText(outside));
    }
}

// The line envelopes are numbered across all tolerances of the run; the
// right-text envelope takes the number the next line envelope will take.
void WriteEnvelopes(const ProGtol& gtol)
{
    ElementScope envelopes("Envelopes");
    for (int line = 0; line < kEnvelopeLineTries; ++line) {
        ProLineEnvelope envelope = {};
        if (ProGtolLineEnvelopeGet(&gtol, line, envelope) == PRO_TK_NO_ERROR) {
            WriteLineEnvelope(gtolEnvelopeLineNumber, envelope);
            ++gtolEnvelopeLineNumber;
        }
    }
    ProLineEnvelope rightText = {};
    if (ProGtolRightTextEnvelopeGet(&gtol, rightText) == PRO_TK_NO_ERROR) {
        WriteLineEnvelope(gtolEnvelopeLineNumber, rightText);
    }
}

}  // namespace

ProError WriteGtolInfo(const ProGtol& gtol)
{
    GtolTextBuffer buffer;
    int type = -1;
    if (ProGtolTypeGet(&gtol, &type) != PRO_TK_NO_ERROR) {
        type = -1;
    }
    currentParent->SetAttribute("gtolType", GtolTypeName(type));
    WriteOwnerName(gtol, buffer);
    AddAttachLeaders(gtol);

    std::vector<std::u16string> datumNames;
    // The single-row form is tried only when the composite read fails; the warning comes only when
    // both fail, and the function still returns no error.
    if (WriteCompositeGtolRows(gtol, datumNames) != PRO_TK_NO_ERROR) {
        ProError status = WriteGtolValueAndDatums(gtol, datumNames);
        if (status != PRO_TK_NO_ERROR) {
            LogWarning(
                "TestGtolPrintInfo: Unable to process geometric tolerance datum references for gtol \"{}\". "
                "Error: {}",
                GetModelitemName(gtol), status);
        }
    }
    // The same gate past which DescribeGtol stops writing the older data; with no datum names
    // gathered, nothing matches.
    if (creoInstallVersionCode > kLastGtolDataRelease) {
        AddMatchingSetDatumTags(gtol, datumNames);
    }
    WriteSymbolFlags(gtol);
    if (translationOptions.qip) {
        WriteEnvelopes(gtol);
    }
    return PRO_TK_NO_ERROR;
}

ProError WriteCompositeGtolRows(const ProGtol& gtol, std::vector<std::u16string>& datumNames)
{
    GtolTextBuffer buffer;
    TextArray values;
    TextArray datums[3];
    ProError status = ProGtolCompositeGet(&gtol, values.Out(), datums[0].Out(), datums[1].Out(), datums[2].Out());
    for (TextArray* list : {&values, &datums[0], &datums[1], &datums[2]}) {
        list->Fill(status);
    }
    if (status != PRO_TK_NO_ERROR) {
        return status;
    }
    // Value strings pass a null list, so only datum texts become datum names, appended primary,
    // then secondary, then tertiary.
    WriteRows(values, "valueString", buffer, nullptr);
    for (int position = 0; position < 3; ++position) {
        WriteRows(datums[position], kDatumNames[position], buffer, &datumNames);
    }
    return PRO_TK_NO_ERROR;
}

ProError WriteGtolValueAndDatums(const ProGtol& gtol, std::vector<std::u16string>& datumNames)
{
    GtolTextBuffer buffer;
    OwnedText value;
    // Written as valueString0 whenever it can be read, even when the datum read below fails.
    if (value.Fill(ProGtolValueStringGet(&gtol, value.Out())) == PRO_TK_NO_ERROR) {
        currentParent->SetAttribute(RowAttribute("valueString", 0), buffer.Narrow(value.Get()));
    }
    OwnedText datums[3];
    ProError status = ProGtolDatumReferencesGet(&gtol, datums[0].Out(), datums[1].Out(), datums[2].Out());
    for (OwnedText& datum : datums) {
        datum.Fill(status);
    }
    if (status != PRO_TK_NO_ERROR) {
        return status;
    }
    for (int position = 0; position < 3; ++position) {
        // Null datums are skipped, so a missing primary leaves no primaryDatum0 while a secondary
        // is still written.
        if (datums[position].Get() != nullptr) {
            currentParent->SetAttribute(RowAttribute(kDatumNames[position], 0), buffer.Narrow(datums[position].Get()));
            datumNames.emplace_back(datums[position].Get());
        }
    }
    return status;
}

ProError AddGtolAttachLeaders(ProGtolAttach attachment)
{
    ToolkitArray<ProGtolleader> leaders;
    int leaderType = 0;
    ProAnnotationPlane plane = {};
    ProPoint3d location = {};
    // Only the leaders are used; a failed call gives none.
    leaders.Fill(ProGtolAttachLeadersGet(attachment, &leaderType, &plane, leaders.Out(), location));
    AddGtolLeaderSelections(leaders.Data());
    return PRO_TK_NO_ERROR;
}
