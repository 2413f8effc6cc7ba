/*
 * Writes what a detail symbol's data carries onto the current element: a "VariableTexts" child
 * with one "VariableText" per variable text, the selections of the leaders attached to items, and
 * the type of the annotation plane. WriteSymbolDataOf fetches the data with the getter it is
 * given, hands it to WriteSymbolData and frees it afterwards.
 */
#include "writer/annotations/symbol_data.h"

#include <tinyxml.h>

#include <vector>

#include "ProArray.h"
#include "ProString.h"
#include "core/status_check.h"
#include "core/text_helpers.h"
#include "core/toolkit_array.h"
#include "writer/annotations/annotation_references.h"
#include "writer/annotations/release_guard.h"
#include "writer/element_scope.h"
#include "writer/enum_names.h"
#include "writer/writer_state.h"

namespace {

// The leader attachment types whose selections point at model items.
constexpr int kItemAttachTypes[] = {2, 4};

bool PointsAtItem(int type)
{
    // A linear scan of the listed types; any other type gives false.
    for (int itemType : kItemAttachTypes) {
        if (type == itemType) {
            return true;
        }
    }
    return false;
}

void WriteVariableText(ProDtlvartext vartext)
{
    ProWchar* prompt = nullptr;
    ProWchar* value = nullptr;
    ReleaseGuard release([&] {
        for (ProWchar* text : {prompt, value}) {
            if (text != nullptr) {
                ToolkitStringRelease(text);
            }
        }
    });
    // A failed read leaves both texts null, and the VariableText element is still written from
    // them.
    if (ProDtlvartextDataGet(vartext, &prompt, &value) != PRO_TK_NO_ERROR) {
        prompt = nullptr;
        value = nullptr;
    }
    ElementScope element("VariableText");
    element->SetAttribute("key", WideToUtf8(prompt));
    element->SetAttribute("value", WideToUtf8(value));
}

void WriteVariableTexts(ProDtlsyminstdata data)
{
    ProDtlvartext* vartexts = nullptr;
    ReleaseGuard release([&] {
        if (vartexts != nullptr) {
            ProArray array = vartexts;
            ProArrayFree(&array);
        }
    });
    ProError status = ProDtlsyminstdataVartextsCollect(data, &vartexts);
    if (status != PRO_TK_NO_ERROR) {
        vartexts = nullptr;
    }
    CheckCommError(status, "ProDtlsyminstdataVartextsCollect");
    // The VariableTexts element is written even when the collect fails, and then it has no
    // children.
    ElementScope element("VariableTexts");
    for (int i = 0; i < ToolkitArraySize(vartexts); ++i) {
        WriteVariableText(vartexts[i]);
    }
}

void AddLeaderSelections(ProDtlsyminstdata data)
{
    ProDtlattach* leaders = nullptr;
    ReleaseGuard release([&] {
        if (leaders != nullptr) {
            ProArray array = leaders;
            ProArrayFree(&array);
        }
    });
    // A failed leader collect returns here, before any communication-error check.
    if (ProDtlsyminstdataLeadersCollect(data, &leaders) != PRO_TK_NO_ERROR) {
        leaders = nullptr;
        return;
    }
    std::vector<ProSelection> kept;
    for (int i = 0; i < ToolkitArraySize(leaders); ++i) {
        int type = -1;
        ProSelection selection = nullptr;
        // Only the type and the selection are read. A leader is kept when the read succeeds, its
        // selection is non-null and its type is in kItemAttachTypes.
        ProError status = ProDtlattachGet(leaders[i], &type, nullptr, nullptr, &selection);
        CheckCommError(status, "ProDtlattachGet");
        if (status == PRO_TK_NO_ERROR && selection != nullptr && PointsAtItem(type)) {
            kept.push_back(selection);
        }
    }
    // All kept selections go in one call while the leaders array is still alive; the guard frees
    // that array only after this call returns.
    AddSelectionItems(kept.data(), static_cast<int>(kept.size()));
}

void WritePlaneType(ProDtlsyminstdata data)
{
    ProAnnotationPlane plane = {};
    int type = 0;
    if (ProDtlsyminstdataPlaneGet(data, &plane) == PRO_TK_NO_ERROR &&
        ProAnnotationplaneTypeGet(&plane, &type) == PRO_TK_NO_ERROR) {
        currentParent->SetAttribute("planeType", AnnotationPlaneTypeName(type));
    }
}

}  // namespace

void WriteSymbolData(ProDtlsyminstdata data)
{
    WriteVariableTexts(data);
    AddLeaderSelections(data);
    WritePlaneType(data);
}

void WriteSymbolDataOf(ProError (*get)(const ProModelitem*, int, ProDtlsyminstdata*), const ProModelitem& item)
{
    ProDtlsyminstdata data = nullptr;
    ReleaseGuard release([&] {
        if (data != nullptr) {
            ProDtlsyminstdataFree(data);
        }
    });
    // A success that yields null data is treated as a failure; the getter's int argument is always
    // 0 here.
    if (get(&item, 0, &data) != PRO_TK_NO_ERROR || data == nullptr) {
        data = nullptr;
        return;
    }
    WriteSymbolData(data);
}
