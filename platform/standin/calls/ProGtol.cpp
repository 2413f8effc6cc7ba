// Geometric tolerances: their visit and the newer interface, which asks the
// tolerance itself.
#include "ProGtol.h"
#include "ProString.h"
#include "platform/standin/calls/arrays.h"
#include "platform/standin/calls/gtol_objects.h"
#include "platform/standin/calls/selections.h"
#include "platform/standin/calls/toolkit_strings.h"
#include "platform/standin/calls/visits.h"
#include "platform/standin/model/component_models.h"
#include "platform/standin/model/item_lookup.h"
#include "platform/standin/session/session.h"

namespace {

// An absent text becomes a null pointer. A present one becomes a new toolkit string, even when it
// is empty.
ProWchar* NewOptionalText(const OptionalText& text)
{
    return text.present ? standin::NewToolkitString(std::u16string_view(text.text)) : nullptr;
}

// Each text gives one array entry, null where absent, so entry i stays aligned with row i.
ProWchar** NewTextArray(const std::vector<OptionalText>& texts)
{
    std::vector<ProWchar*> entries;
    for (const auto& text : texts) {
        entries.push_back(NewOptionalText(text));
    }
    return static_cast<ProWchar**>(standin::NewArray(entries));
}

// Corners 0 to 3 are read, so the vector must hold at least four points. Only x, y and z of each
// are copied.
void CopyEnvelope(const std::vector<Point3>& corners, ProLineEnvelope envelope)
{
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i < 3; ++i) {
            envelope[corner][i] = corners[corner][i];
        }
    }
}

// A flag query: fails for a handle that names no tolerance.
ProError FlagOf(const ProGtol* gtol, ProBoolean* flag, int GtolData::*member)
{
    // GtolOf gives null for a null handle or a handle of another annotation type. Both cases are
    // reported as bad input.
    const AnnotationData* data = standin::GtolOf(gtol);
    if (data == nullptr || flag == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *flag = data->gtol.*member;
    return PRO_TK_NO_ERROR;
}

}  // namespace

namespace standin {

// The type check comes before AnnotationOf, so only PRO_GTOL handles are ever resolved.
AnnotationData* GtolOf(const ProGtol* gtol)
{
    return gtol == nullptr || gtol->type != PRO_GTOL ? nullptr : AnnotationOf(gtol);
}

// Each leader's data is copied and paired with the model that its selections are built against.
std::vector<ProGtolleaderObject> GtolLeaders(ProMdl base, const std::vector<GtolLeaderData>& leaders)
{
    std::vector<ProGtolleaderObject> objects;
    for (const auto& leader : leaders) {
        objects.push_back({base, leader});
    }
    return objects;
}

// An empty list gives null rather than an empty array. Each handle is the address of an element of
// leaders, so that vector must outlive the array.
ProGtolleader* NewLeaderArray(const std::vector<ProGtolleaderObject>& leaders)
{
    if (leaders.empty()) {
        return nullptr;
    }
    std::vector<ProGtolleader> handles;
    for (const auto& leader : leaders) {
        handles.push_back(&leader);
    }
    return static_cast<ProGtolleader*>(NewArray(handles));
}

}  // namespace standin

// Handles are collected in the model's annotation order. VisitRecords then applies the filter and
// the action to them.
ProError ProMdlGtolVisit(ProMdl model, ProGtolVisitAction action, ProGtolFilterAction filter, ProAppData data)
{
    STANDIN_CALL("ProMdlGtolVisit");
    if (model == nullptr || action == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    std::vector<ProGtol> gtols;
    for (const auto& annotation : model->annotations) {
        if (annotation.type == PRO_GTOL) {
            gtols.push_back({PRO_GTOL, annotation.id, model});
        }
    }
    return standin::VisitRecords(gtols, filter, action, data);
}

ProError ProGtolTypeGet(const ProGtol* gtol, int* type)
{
    STANDIN_CALL("ProGtolTypeGet");
    const AnnotationData* data = standin::GtolOf(gtol);
    if (data == nullptr || type == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *type = data->gtol.type;
    return PRO_TK_NO_ERROR;
}

ProError ProGtolTopModelGet(const ProGtol* gtol, ProMdl* model)
{
    STANDIN_CALL("ProGtolTopModelGet");
    const AnnotationData* data = standin::GtolOf(gtol);
    if (data == nullptr || model == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    const std::string& file = data->gtol.topModelFile;
    // An empty top-model file means the owner itself. Otherwise the model is found beside the
    // owner by that file name, and a missing one gives not found.
    ProMdl top = file.empty() ? gtol->owner : standin::ModelBesides(gtol->owner, file);
    if (top == nullptr) {
        return PRO_TK_E_NOT_FOUND;
    }
    *model = top;
    return PRO_TK_NO_ERROR;
}

ProError ProGtolleaderGet(ProGtolleader leader, int* type, ProSelection* selection)
{
    STANDIN_CALL("ProGtolleaderGet");
    if (leader == nullptr || type == nullptr || selection == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // An unreadable leader fails with a general error before either output is written.
    if (!leader->data.readable) {
        return PRO_TK_GENERAL_ERROR;
    }
    *type = leader->data.type;
    *selection = standin::NewSelection(leader->base, leader->data.selection);
    return PRO_TK_NO_ERROR;
}

ProError ProGtolAttachGet(const ProGtol* gtol, ProGtolAttach* attachment)
{
    STANDIN_CALL("ProGtolAttachGet");
    const AnnotationData* data = standin::GtolOf(gtol);
    if (data == nullptr || attachment == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // A tolerance without an attachment gives not found, and the output stays untouched.
    if (!data->gtol.hasAttach) {
        return PRO_TK_E_NOT_FOUND;
    }
    *attachment = new ProGtolAttachObject{standin::GtolLeaders(gtol->owner, data->gtol.attachLeaders)};
    return PRO_TK_NO_ERROR;
}

ProError ProGtolAttachFree(ProGtolAttach* attachment)
{
    // Deleting the attachment also frees the leader objects that handles from
    // ProGtolAttachLeadersGet point at.
    return standin::ReleaseCall("ProGtolAttachFree", STANDIN_SITE, attachment, [](ProGtolAttach record) {
        delete record;
        return true;
    });
}

ProError ProGtolAttachLeadersGet(ProGtolAttach attachment, int* type, ProAnnotationPlane* plane,
                                 ProGtolleader** leaders, ProPoint3d location)
{
    STANDIN_CALL("ProGtolAttachLeadersGet");
    if (attachment == nullptr || leaders == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // Type, plane and location are optional. When given they are always set to zero values, not
    // read from the tolerance.
    if (type != nullptr) {
        *type = 0;
    }
    if (plane != nullptr) {
        *plane = {};
    }
    if (location != nullptr) {
        location[0] = location[1] = location[2] = 0.0;
    }
    *leaders = standin::NewLeaderArray(attachment->leaders);
    return PRO_TK_NO_ERROR;
}

ProError ProGtolCompositeGet(const ProGtol* gtol, ProWchar*** values, ProWchar*** primaries,
                             ProWchar*** secondaries, ProWchar*** tertiaries)
{
    STANDIN_CALL("ProGtolCompositeGet");
    const AnnotationData* data = standin::GtolOf(gtol);
    if (data == nullptr || values == nullptr || primaries == nullptr || secondaries == nullptr ||
        tertiaries == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // Without rows none of the four arrays is made.
    if (!data->gtol.hasRows) {
        return PRO_TK_E_NOT_FOUND;
    }
    *values = NewTextArray(data->gtol.rowValues);
    *primaries = NewTextArray(data->gtol.rowPrimaries);
    *secondaries = NewTextArray(data->gtol.rowSecondaries);
    *tertiaries = NewTextArray(data->gtol.rowTertiaries);
    return PRO_TK_NO_ERROR;
}

ProError ProGtolValueStringGet(const ProGtol* gtol, ProWchar** text)
{
    STANDIN_CALL("ProGtolValueStringGet");
    const AnnotationData* data = standin::GtolOf(gtol);
    if (data == nullptr || text == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    if (!data->gtol.hasValue) {
        return PRO_TK_E_NOT_FOUND;
    }
    *text = standin::NewToolkitString(std::u16string_view(data->gtol.value));
    return PRO_TK_NO_ERROR;
}

ProError ProGtolDatumReferencesGet(const ProGtol* gtol, ProWchar** primary, ProWchar** secondary,
                                   ProWchar** tertiary)
{
    STANDIN_CALL("ProGtolDatumReferencesGet");
    const AnnotationData* data = standin::GtolOf(gtol);
    if (data == nullptr || primary == nullptr || secondary == nullptr || tertiary == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    if (!data->gtol.hasDatums) {
        return PRO_TK_E_NOT_FOUND;
    }
    *primary = NewOptionalText(data->gtol.datums[0]);
    *secondary = NewOptionalText(data->gtol.datums[1]);
    *tertiary = NewOptionalText(data->gtol.datums[2]);
    return PRO_TK_NO_ERROR;
}

ProError ProGtolAllAroundGet(const ProGtol* gtol, ProBoolean* flag)
{
    STANDIN_CALL("ProGtolAllAroundGet");
    return FlagOf(gtol, flag, &GtolData::allAround);
}

ProError ProGtolAllOverGet(const ProGtol* gtol, ProBoolean* flag)
{
    STANDIN_CALL("ProGtolAllOverGet");
    return FlagOf(gtol, flag, &GtolData::allOver);
}

ProError ProGtolBoundaryDisplayGet(const ProGtol* gtol, ProBoolean* flag)
{
    STANDIN_CALL("ProGtolBoundaryDisplayGet");
    return FlagOf(gtol, flag, &GtolData::boundary);
}

ProError ProGtolUnilateralGet(const ProGtol* gtol, ProBoolean* unilateral, ProBoolean* outside)
{
    STANDIN_CALL("ProGtolUnilateralGet");
    // The unilateral flag is read first, and outside only when that succeeds. Since both reads
    // check the same tolerance, the second can fail only on a null outside pointer.
    ProError status = FlagOf(gtol, unilateral, &GtolData::unilateral);
    return status == PRO_TK_NO_ERROR ? FlagOf(gtol, outside, &GtolData::outside) : status;
}

ProError ProGtolLineEnvelopeGet(const ProGtol* gtol, int line, ProLineEnvelope envelope)
{
    STANDIN_CALL("ProGtolLineEnvelopeGet");
    const AnnotationData* data = standin::GtolOf(gtol);
    // A negative line is bad input. A line past the end, or one whose envelope is empty, is not
    // found instead.
    if (data == nullptr || envelope == nullptr || line < 0) {
        return PRO_TK_BAD_INPUTS;
    }
    const auto& envelopes = data->gtol.envelopes;
    if (line >= static_cast<int>(envelopes.size()) || envelopes[line].empty()) {
        return PRO_TK_E_NOT_FOUND;
    }
    CopyEnvelope(envelopes[line], envelope);
    return PRO_TK_NO_ERROR;
}

ProError ProGtolRightTextEnvelopeGet(const ProGtol* gtol, ProLineEnvelope envelope)
{
    STANDIN_CALL("ProGtolRightTextEnvelopeGet");
    const AnnotationData* data = standin::GtolOf(gtol);
    if (data == nullptr || envelope == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // An empty right-text envelope means the tolerance has none.
    if (data->gtol.rightTextEnvelope.empty()) {
        return PRO_TK_E_NOT_FOUND;
    }
    CopyEnvelope(data->gtol.rightTextEnvelope, envelope);
    return PRO_TK_NO_ERROR;
}

ProError ProGtolReferencesGet(const ProGtol* gtol, ProAnnotationReference** references)
{
    STANDIN_CALL("ProGtolReferencesGet");
    const AnnotationData* data = standin::GtolOf(gtol);
    if (data == nullptr || references == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    if (!data->gtol.hasReferences) {
        return PRO_TK_E_NOT_FOUND;
    }
    // Each stored selection becomes one single reference. It holds a newly allocated reference
    // object pairing the owner with that selection, and its last field is null.
    std::vector<ProAnnotationReference> records;
    for (const auto& selection : data->gtol.references) {
        records.push_back({PRO_ANNOT_REF_SINGLE, new ProReferenceObject{gtol->owner, selection}, nullptr});
    }
    *references = static_cast<ProAnnotationReference*>(standin::NewArray(records));
    return PRO_TK_NO_ERROR;
}
