/*
 * Gathers the model items an annotation refers to into the shared visitedItemKeys set, each paired
 * with the text of its assembly component path. References come either as single selections or as
 * surface collections regenerated into selection arrays. AddSelectionItems turns each selection
 * into an item key and also stamps its path as "compPath" on currentParent. Each toolkit object
 * fetched here is released by a ReleaseGuard, whichever way the function returns.
 */
#include "writer/annotations/annotation_references.h"

#include <tinyxml.h>

#include <algorithm>

#include "ProArray.h"
#include "core/status_check.h"
#include "core/toolkit_array.h"
#include "core/visit_guard.h"
#include "writer/annotations/release_guard.h"
#include "writer/attribute_format.h"
#include "writer/model_getters.h"
#include "writer/writer_state.h"

namespace {

void AddReferenceSelection(ProReference reference)
{
    ProSelection selection = nullptr;
    ReleaseGuard free([&] {
        if (selection != nullptr) {
            ProSelectionFree(&selection);
        }
    });
    ProError status = ProReferenceToSelection(reference, &selection);
    CheckCommError(status, "ProReferenceToSelection");
    // A failed conversion is reported through CheckCommError and adds nothing.
    if (status == PRO_TK_NO_ERROR) {
        AddSelectionItems(&selection, 1);
    }
}

void AddCollectionSelections(ProCollection collection)
{
    ProSelection* selections = nullptr;
    int count = 0;
    ReleaseGuard free([&] {
        if (selections != nullptr) {
            ProSelectionarrayFree(selections);
        }
    });
    ProError status = ProSrfcollectionRegenerate(collection, &selections, &count);
    CheckCommError(status, "ProSrfcollectionRegenerate");
    if (status == PRO_TK_NO_ERROR) {
        // The count is capped by the array's own size, so a reported 5 with an array of 3 reads 3
        // selections.
        AddSelectionItems(selections, std::min(count, ToolkitArraySize(selections)));
    }
}

}  // namespace

void AddVisitedItemKey(const ProModelitem& item, const std::string& compPath)
{
    // An item already present with the same path is not added a second time.
    visitedItemKeys.insert({item, compPath});
}

ProError AddGeomitemKeyAction(ProGeomitem* item, ProError, ProAppData data)
{
    return GuardAction(VisitDataOf<VisitContext>(data), [&] {
        AddVisitedItemKey(*item, std::string());
        return PRO_TK_NO_ERROR;
    });
}

void AddSelectionItems(const ProSelection* selections, int count)
{
    // A null array adds nothing, and a selection whose item or path cannot be read is skipped.
    for (int i = 0; selections != nullptr && i < count; ++i) {
        ProModelitem item = {};
        ProAsmcomppath path = {};
        if (ProSelectionModelitemGet(selections[i], &item) != PRO_TK_NO_ERROR ||
            ProSelectionAsmcomppathGet(selections[i], &path) != PRO_TK_NO_ERROR) {
            continue;
        }
        std::string text = ComponentPathText(path);
        // Each selection overwrites "compPath", so the last readable one stays on the element.
        currentParent->SetAttribute("compPath", text);
        AddVisitedItemKey(item, text);
    }
}

void AddReferenceSelections(const ProAnnotationReference* references)
{
    int count = ToolkitArraySize(references);
    for (int i = 0; i < count; ++i) {
        // Surface collections are not expanded here, unlike in CollectAnnotationReferences.
        if (references[i].type == PRO_ANNOT_REF_SINGLE) {
            AddReferenceSelection(references[i].reference);
        }
    }
}

void CollectAnnotationReferences(const ProAnnotation& annotation)
{
    // Text height comes first, so it is written even when the annotation has no element.
    WriteTextHeight(annotation);
    ProAnnotationElem element = {};
    ProError status = ProAnnotationElementOrSAElementGet(&annotation, &element);
    // An absent element is expected and returns before CheckCommError sees it.
    if (status == PRO_TK_E_NOT_FOUND) {
        return;
    }
    CheckCommError(status, "ProAnnotationElementOrSAElementGet");
    if (status != PRO_TK_NO_ERROR) {
        return;
    }
    ProAnnotationReference* references = nullptr;
    if (ProAnnotationelemReferencesCollect(&element, 0, 0, &references) != PRO_TK_NO_ERROR) {
        return;
    }
    ReleaseGuard free([&] {
        if (references != nullptr) {
            ProAnnotationreferencearrayFree(references);
        }
    });
    int count = ToolkitArraySize(references);
    for (int i = 0; i < count; ++i) {
        if (references[i].type == PRO_ANNOT_REF_SINGLE) {
            AddReferenceSelection(references[i].reference);
        } else if (references[i].type == PRO_ANNOT_REF_SRF_COLLECTION) {
            AddCollectionSelections(references[i].collection);
        }
    }
}

void WriteTextHeight(const ProAnnotation& annotation)
{
    ProTextStyle style = nullptr;
    double height = 0.0;
    ProError status = ProAnnotationTextstyleGet(&annotation, nullptr, nullptr, nullptr, &style);
    if (status == PRO_TK_NO_ERROR) {
        status = ProTextStyleHeightGet(style, &height);
        if (status != PRO_TK_NO_ERROR) {
            height = 0.0;
            // A style without a readable height falls back to the model's default text height, and
            // that call's status decides what is written.
            status = ProSolidDefaulttextheightGet(annotation.owner, &height);
        }
        ProTextStyleFree(&style);
    }
    if (status == PRO_TK_NO_ERROR) {
        // Heights are scaled to metres: a height of 5 with metresPerModelUnit 0.001 is formatted
        // from 0.005.
        currentParent->SetAttribute("textHeight", FormatGeneral(height * metresPerModelUnit));
    } else {
        currentParent->SetAttribute("textHeightStatus", status);
    }
}
