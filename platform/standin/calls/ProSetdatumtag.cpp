// Set datum tags: their attachment, the item the datum stands on, their
// annotation plane, label and references.
#include "ProSetdatumtag.h"
#include "platform/standin/calls/annotation_objects.h"
#include "platform/standin/calls/arrays.h"
#include "platform/standin/calls/selections.h"
#include "platform/standin/calls/toolkit_strings.h"
#include "platform/standin/calls/visits.h"
#include "platform/standin/model/item_lookup.h"
#include "platform/standin/session/session.h"

namespace {

// Null is returned for a null tag, for an annotation of another type, and for a tag whose
// annotation data cannot be found.
const SetDatumTagData* TagOf(const ProSetdatumtag* tag)
{
    if (tag == nullptr || tag->type != PRO_SET_DATUM_TAG) {
        return nullptr;
    }
    const AnnotationData* data = standin::AnnotationOf(tag);
    return data == nullptr ? nullptr : &data->setDatumTag;
}

}  // namespace

ProError ProSolidSetdatumtagVisit(ProMdl solid, ProSetdatumtagVisitAction action, ProSetdatumtagFilterAction filter,
                                  ProAppData data)
{
    STANDIN_CALL("ProSolidSetdatumtagVisit");
    if (solid == nullptr || action == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // The visit covers the solid's annotations of the set datum tag type only.
    return standin::VisitRecords(standin::AnnotationsOfType(solid, PRO_SET_DATUM_TAG), filter, action, data);
}

ProError ProSetdatumtagAttachmentGet(const ProSetdatumtag* tag, ProSelection* attachment)
{
    STANDIN_CALL("ProSetdatumtagAttachmentGet");
    const SetDatumTagData* data = TagOf(tag);
    if (data == nullptr || attachment == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // Each getter reports PRO_TK_BAD_INPUTS when the tag is not a set datum tag and
    // PRO_TK_E_NOT_FOUND when the tag lacks that piece.
    if (!data->hasAttachment) {
        return PRO_TK_E_NOT_FOUND;
    }
    *attachment = standin::NewSelection(tag->owner, data->attachment);
    return PRO_TK_NO_ERROR;
}

ProError ProSetdatumtagReferenceGet(const ProSetdatumtag* tag, ProModelitem* reference)
{
    STANDIN_CALL("ProSetdatumtagReferenceGet");
    const SetDatumTagData* data = TagOf(tag);
    if (data == nullptr || reference == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    if (!data->hasReference) {
        return PRO_TK_E_NOT_FOUND;
    }
    *reference = {data->referenceType, data->referenceId, tag->owner};
    return PRO_TK_NO_ERROR;
}

ProError ProSetdatumtagPlaneGet(const ProSetdatumtag* tag, ProAnnotationPlane* plane)
{
    STANDIN_CALL("ProSetdatumtagPlaneGet");
    const SetDatumTagData* data = TagOf(tag);
    if (data == nullptr || plane == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    if (!data->hasPlane) {
        return PRO_TK_E_NOT_FOUND;
    }
    *plane = {standin::ITEM_TYPE_ANNOTATION_PLANE, data->planeId, tag->owner};
    return PRO_TK_NO_ERROR;
}

ProError ProSetdatumtagLabelGet(const ProSetdatumtag* tag, ProWchar** label)
{
    STANDIN_CALL("ProSetdatumtagLabelGet");
    const SetDatumTagData* data = TagOf(tag);
    if (data == nullptr || label == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    if (!data->hasLabel) {
        return PRO_TK_E_NOT_FOUND;
    }
    *label = standin::NewToolkitString(std::u16string_view(data->label));
    return PRO_TK_NO_ERROR;
}

ProError ProSetdatumtagReferencesGet(const ProSetdatumtag* tag, ProAnnotationReference** references)
{
    STANDIN_CALL("ProSetdatumtagReferencesGet");
    const SetDatumTagData* data = TagOf(tag);
    if (data == nullptr || references == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    if (!data->hasReferences) {
        return PRO_TK_E_NOT_FOUND;
    }
    *references = standin::NewAnnotationReferenceArray(tag->owner, data->references);
    return PRO_TK_NO_ERROR;
}
