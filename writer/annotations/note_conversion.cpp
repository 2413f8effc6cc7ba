#include "writer/annotations/note_conversion.h"

#include "ProArray.h"
#include "ProCombstate.h"
#include "core/log_channel.h"
#include "core/status_check.h"
#include "writer/annotations/release_guard.h"
#include "writer/model_getters.h"

namespace {

// A one-entry toolkit array holding `value`; null when it cannot be made.
template <typename T>
T* OneEntryArray(const T& value)
{
    ProArray array = nullptr;
    if (ExpandableArrayAllocate(0, sizeof(T), 1, &array) != PRO_TK_NO_ERROR) {
        return nullptr;
    }
    if (ExpandableArrayInsert(&array, 0, 1, &value) != PRO_TK_NO_ERROR) {
        ProArrayFree(&array);
        return nullptr;
    }
    return static_cast<T*>(array);
}

void FreeArray(void* elements)
{
    if (elements != nullptr) {
        ProArray array = elements;
        ProArrayFree(&array);
    }
}

// Adds the note with `status` to its model's active combined state; nothing
// when no state is active.
void AddToActiveCombinedState(const ProNote& note, int status)
{
    ProCombstate state = {};
    if (ProCombstateActiveGet(note.owner, &state) != PRO_TK_NO_ERROR) {
        return;
    }
    ProModelitem* annotations = OneEntryArray<ProModelitem>(note);
    int* statuses = OneEntryArray(status);
    ReleaseGuard free([&] {
        FreeArray(annotations);
        FreeArray(statuses);
    });
    if (annotations != nullptr && statuses != nullptr) {
        CheckCommError(ProCombstateAnnotationsAdd(&state, annotations, statuses), "ProCombstateAnnotationsAdd");
    }
}

// Places the note by a new attachment on `plane` (none: the note keeps its
// plane), placed freely at the middle of the screen when `plane` is given.
// A failed allocation leaves the note as it was.
void PlaceNote(const ProNote& note, const ProAnnotationPlane* plane)
{
    ProNoteAttach attachment = nullptr;
    ReleaseGuard release([&] {
        if (attachment != nullptr) {
            ProNoteAttachRelease(&attachment);
        }
    });
    ProError status = ProNoteAttachAlloc(&attachment);
    CheckCommError(status, "ProNoteAttachAlloc");
    if (status != PRO_TK_NO_ERROR || attachment == nullptr) {
        attachment = nullptr;
        return;
    }
    CheckCommError(ProNoteAttachPlaneSet(attachment, plane), "ProNoteAttachPlaneSet");
    if (plane != nullptr) {
        CheckCommError(ProNoteAttachFreeSet(attachment, 0.5, 0.5, 0.5), "ProNoteAttachFreeSet");
    }
    CheckCommError(ProNotePlacementSet(&note, attachment), "ProNotePlacementSet");
    status = ProNoteAttachRelease(&attachment);
    attachment = nullptr;
    CheckCommError(status, "ProNoteAttachRelease");
}

}  // namespace

bool ConvertNoteToFlatToScreen(const ProNote& note)
{
    // A flag that cannot be read counts as active and shown, so it never
    // makes a conversion.
    ProBoolean inactive = PRO_B_FALSE;
    if (ProAnnotationIsInactive(&note, &inactive) != PRO_TK_NO_ERROR) {
        inactive = PRO_B_FALSE;
    }
    ProBoolean shown = PRO_B_TRUE;
    if (ProAnnotationIsShown(&note, nullptr, &shown) != PRO_TK_NO_ERROR) {
        shown = PRO_B_TRUE;
    }
    ProNoteAttach placement = nullptr;
    ProError placed = ProNotePlacementGet(&note, &placement);
    if (placed == PRO_TK_NO_ERROR && placement != nullptr) {
        ProNoteAttachRelease(&placement);
    }
    if (shown || !inactive || placed == PRO_TK_NO_ERROR) {
        return false;
    }
    LogScope scope("ConvertNoteToFlatToScreen " + GetModelitemName(note));
    ProAnnotationPlane plane = {};
    ProError status = ProAnnotationplaneFlatToScreenCreate(note.owner, 1, &plane);
    CheckCommError(status, "ProAnnotationplaneFlatToScreenCreate");
    // Without the new plane there is nothing to place the note on.
    if (status == PRO_TK_NO_ERROR) {
        PlaceNote(note, &plane);
    }
    CheckCommError(ProNoteDisplay(&note, 1), "ProNoteDisplay");
    AddToActiveCombinedState(note, 0);
    return true;
}

void ShowNoteInActiveCombinedState(const ProNote& note)
{
    PlaceNote(note, nullptr);
    CheckCommError(ProNoteDisplay(&note, -1), "ProNoteDisplay");
    AddToActiveCombinedState(note, 1);
}
