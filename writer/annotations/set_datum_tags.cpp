/*
 * Writes one "SetDatumTag" per set datum tag the annotation visit filter passes, inside
 * "SetDatumTags". Each tag gets its attachment and reference selections, the identity of its
 * reference, its annotation plane, its associations and its graphics. When the label can be read,
 * it is recorded together with the tag in setDatumTagLabels.
 */
#include "writer/annotations/set_datum_tags.h"

#include <tinyxml.h>

#include "ProString.h"
#include "core/log_channel.h"
#include "core/status_check.h"
#include "core/text_helpers.h"
#include "core/visit_guard.h"
#include "writer/annotations/annotation_element.h"
#include "writer/annotations/annotation_references.h"
#include "writer/annotations/annotation_visit_filter.h"
#include "writer/annotations/associations.h"
#include "writer/annotations/release_guard.h"
#include "writer/attribute_format.h"
#include "writer/element_scope.h"
#include "writer/enum_names.h"
#include "writer/feature_geomitems.h"
#include "writer/graphics_in_combined_state.h"
#include "writer/item_identity_attributes.h"
#include "writer/model_getters.h"
#include "writer/writer_state.h"

namespace {

// A successful status alone is not enough: only a non-null attachment is added, as a one-item
// selection list.
void AddAttachment(const ProSetdatumtag& tag)
{
    ProSelection attachment = nullptr;
    ReleaseGuard release([&] {
        if (attachment != nullptr) {
            ProSelectionFree(&attachment);
        }
    });
    ProError status = ProSetdatumtagAttachmentGet(&tag, &attachment);
    if (status != PRO_TK_NO_ERROR) {
        attachment = nullptr;
    }
    CheckCommError(status, "ProSetdatumtagAttachmentGet");
    if (attachment != nullptr) {
        AddSelectionItems(&attachment, 1);
    }
}

// Tags of the older kind must be converted before their label can be read;
// they get no entry.
void RecordLabel(const ProSetdatumtag& tag)
{
    // A failed check counts as needing no conversion, so the label read is still tried.
    ProBoolean needsConversion = PRO_B_FALSE;
    ProError status = ProAnnotationNeedsConversion(&tag, &needsConversion);
    if (status != PRO_TK_NO_ERROR) {
        needsConversion = PRO_B_FALSE;
    }
    CheckCommError(status, "ProAnnotationNeedsConversion");
    if (needsConversion != PRO_B_FALSE) {
        return;
    }
    ProWchar* label = nullptr;
    status = ProSetdatumtagLabelGet(&tag, &label);
    if (status != PRO_TK_NO_ERROR || label == nullptr) {
        LogDetail("ProSetdatumtagLabel returned {}.", static_cast<int>(status));
        return;
    }
    // The label is turned into UTF-8 before the toolkit string is released, and the tag is stored
    // together with it.
    setDatumTagLabels.emplace_back(WideToUtf8(label), tag);
    ToolkitStringRelease(label);
}

void WriteReferenceAttributes(const ProModelitem& reference, bool isPlane)
{
    currentParent->SetAttribute("referenceName", GetModelitemName(reference));
    currentParent->SetAttribute("referenceId", reference.id);
    currentParent->SetAttribute("referenceType", ModelitemTypeName(reference.type));
    currentParent->SetAttribute("referenceOwnerName", GetOwnerModelName(reference));
    currentParent->SetAttribute("referenceOwnerType", GetModelType(reference.owner));
    currentParent->SetAttribute("referenceIsDatumPlane", BoolText(isPlane));
}

void AddTagReferences(const ProSetdatumtag& tag)
{
    ProAnnotationReference* references = nullptr;
    ReleaseGuard release([&] {
        if (references != nullptr) {
            ProAnnotationreferencearrayFree(references);
        }
    });
    // A failed read is not checked for communication errors and adds nothing.
    if (ProSetdatumtagReferencesGet(&tag, &references) != PRO_TK_NO_ERROR) {
        references = nullptr;
        return;
    }
    AddReferenceSelections(references);
}

void DescribeSetDatumTag(const ProSetdatumtag& tag)
{
    // Emptying visitedItemKeys first keeps the previous tag's keys out of this tag's selections
    // and associations.
    visitedItemKeys.clear();
    ElementScope element("SetDatumTag");
    WriteModelitemAttributes(tag);
    WriteAnnotationElement(tag);
    AddAttachment(tag);

    // A reference or plane that cannot be read leaves its attributes or its
    // element out rather than describing an item the session never gave.
    ProModelitem reference = {};
    ProError referenceStatus = ProSetdatumtagReferenceGet(&tag, &reference);
    CheckCommError(referenceStatus, "ProSetdatumtagReferenceGet");
    ProAnnotationPlane plane = {};
    ProError planeStatus = ProSetdatumtagPlaneGet(&tag, &plane);
    CheckCommError(planeStatus, "ProSetdatumtagPlaneGet");

    // isPlane is worked out only from a reference that was read, never from the zero-initialised
    // one; when the read fails, the reference attributes are skipped as well.
    bool isPlane = referenceStatus == PRO_TK_NO_ERROR && IsDatumPlaneSurface(reference);
    RecordLabel(tag);
    if (referenceStatus == PRO_TK_NO_ERROR) {
        // The reference attributes go on the SetDatumTag element before the AnnotationPlane scope
        // opens below.
        WriteReferenceAttributes(reference, isPlane);
    }
    if (planeStatus == PRO_TK_NO_ERROR) {
        ElementScope planeElement("AnnotationPlane");
        WriteModelitemAttributes(plane);
    }
    AddTagReferences(tag);
    // Tags of a variant feature model get no associations; the graphics are written either way.
    if (!IsVariantFeatureModel(tag.owner)) {
        CollectAnnotationReferences(tag);
        WriteAssociations();
    }
    WriteGraphicsInCombinedState(tag);
}

}  // namespace

ProError WriteSetDatumTags(ProMdl model)
{
    ElementScope tags("SetDatumTags");
    LogScope scope("Traverse SetDatumTags");
    VisitContext context;
    return RunVisit(context, "ProSetdatumtagVisitAction", [&](ProAppData data) {
        return ProSolidSetdatumtagVisit(model, WriteSetDatumTag, AnnotationVisitFilter, data);
    });
}

// The status argument is ignored, and each tag returns PRO_TK_NO_ERROR through GuardAction, so one
// tag does not stop the visit.
ProError WriteSetDatumTag(ProSetdatumtag* tag, ProError, ProAppData data)
{
    return GuardAction(VisitDataOf<VisitContext>(data), [&] {
        DescribeSetDatumTag(*tag);
        return PRO_TK_NO_ERROR;
    });
}
