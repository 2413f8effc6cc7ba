// Notes: their visit, text lines, envelopes and placement. Placing a note
// and showing it change the session, which later calls see.
#include "ProNote.h"
#include "ProString.h"
#include "platform/standin/calls/annotation_objects.h"
#include "platform/standin/calls/arrays.h"
#include "platform/standin/calls/selections.h"
#include "platform/standin/calls/toolkit_strings.h"
#include "platform/standin/calls/visits.h"
#include "platform/standin/model/item_lookup.h"
#include "platform/standin/session/session.h"
#include "platform/standin/session/unicode.h"

namespace {

// Non-note handles and null give null, which the note calls below turn into PRO_TK_BAD_INPUTS.
AnnotationData* NoteOf(const ProNote* note)
{
    return note == nullptr || note->type != PRO_NOTE ? nullptr : standin::AnnotationOf(note);
}

std::string NoteText(const ProNote* note)
{
    // Journal text made of the owner model's name and the note id.
    return standin::Utf16ToUtf8(note->owner->name) + " " + std::to_string(note->id);
}

}  // namespace

ProError ProMdlNoteVisit(ProMdl model, ProNoteVisitAction action, ProNoteFilterAction filter, ProAppData data)
{
    STANDIN_CALL("ProMdlNoteVisit");
    if (model == nullptr || action == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    std::vector<ProNote> notes;
    // Notes are gathered in the model's annotation order before visiting, so the filter and action
    // walk a fixed list of handles.
    for (const auto& annotation : model->annotations) {
        if (annotation.type == PRO_NOTE) {
            notes.push_back({PRO_NOTE, annotation.id, model});
        }
    }
    return standin::VisitRecords(notes, filter, action, data);
}

ProError ProNoteTextGet(const ProNote* note, int mode, ProWchar*** lines)
{
    STANDIN_CALL("ProNoteTextGet");
    const AnnotationData* data = NoteOf(note);
    if (data == nullptr || lines == nullptr ||
        (mode != PRO_NOTE_TEXT_DISPLAYED && mode != PRO_NOTE_TEXT_SYMBOLIC)) {
        return PRO_TK_BAD_INPUTS;
    }
    std::vector<ProWchar*> texts;
    for (const auto& line : mode == PRO_NOTE_TEXT_DISPLAYED ? data->note.lines : data->note.symbolicLines) {
        // Every line becomes a new toolkit string inside a new array that the caller owns.
        texts.push_back(standin::NewToolkitString(std::u16string_view(line)));
    }
    *lines = static_cast<ProWchar**>(standin::NewArray(texts));
    return PRO_TK_NO_ERROR;
}

ProError ProNoteLineEnvelopeGet(const ProNote* note, int line, ProLineEnvelope envelope)
{
    STANDIN_CALL("ProNoteLineEnvelopeGet");
    const AnnotationData* data = NoteOf(note);
    // A negative line is bad input; a line past the end, or one whose envelope is empty, is not
    // found.
    if (data == nullptr || envelope == nullptr || line < 0) {
        return PRO_TK_BAD_INPUTS;
    }
    const auto& envelopes = data->note.envelopes;
    if (line >= static_cast<int>(envelopes.size()) || envelopes[line].empty()) {
        return PRO_TK_E_NOT_FOUND;
    }
    // The envelope holds four corner points of three coordinates each, copied one value at a time.
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i < 3; ++i) {
            envelope[corner][i] = envelopes[line][corner][i];
        }
    }
    return PRO_TK_NO_ERROR;
}

ProError ProNotePlacementGet(const ProNote* note, ProNoteAttach* attachment)
{
    STANDIN_CALL("ProNotePlacementGet");
    const AnnotationData* data = NoteOf(note);
    if (data == nullptr || attachment == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // A note that was never placed has no placement to report.
    if (!data->note.placed) {
        return PRO_TK_E_NOT_FOUND;
    }
    const NotePlacementData& placement = data->note.placement;
    *attachment = new ProNoteAttachObject{placement.planeId, note->owner, placement.leaders};
    return PRO_TK_NO_ERROR;
}

ProError ProNotePlacementSet(const ProNote* note, ProNoteAttach attachment)
{
    STANDIN_CALL("ProNotePlacementSet");
    AnnotationData* data = NoteOf(note);
    if (data == nullptr || attachment == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    NotePlacementData& placement = data->note.placement;
    // Placing marks the note placed, so ProNotePlacementGet finds it from then on; the leaders are
    // replaced whole.
    data->note.placed = true;
    placement.leaders = attachment->leaders;
    // An attachment without a plane moves the note on the plane it has.
    if (attachment->planeId != 0) {
        placement.planeId = attachment->planeId;
    }
    // The journal shows the plane in force after the call, whether old or new.
    standin::Session::Get().Journal("ProNotePlacementSet " + NoteText(note) + " plane " +
                                    std::to_string(placement.planeId));
    return PRO_TK_NO_ERROR;
}

ProError ProNoteAttachLeadersGet(ProNoteAttach attachment, ProSelection** leaders, void** attachTypes,
                                 void** arrowTypes)
{
    STANDIN_CALL("ProNoteAttachLeadersGet");
    if (attachment == nullptr || leaders == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *leaders = standin::NewSelectionArray(attachment->base, attachment->leaders);
    // Attach and arrow types are not kept, so any requested output is cleared to null.
    for (void** unused : {attachTypes, arrowTypes}) {
        if (unused != nullptr) {
            *unused = nullptr;
        }
    }
    return PRO_TK_NO_ERROR;
}

ProError ProNoteAttachPlaneGet(ProNoteAttach attachment, ProAnnotationPlane* plane)
{
    STANDIN_CALL("ProNoteAttachPlaneGet");
    if (attachment == nullptr || plane == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // Plane id 0 means no plane, so there is none to report.
    if (attachment->planeId == 0) {
        return PRO_TK_E_NOT_FOUND;
    }
    *plane = {standin::ITEM_TYPE_ANNOTATION_PLANE, attachment->planeId, attachment->base};
    return PRO_TK_NO_ERROR;
}

ProError ProNoteAttachAlloc(ProNoteAttach* attachment)
{
    STANDIN_CALL("ProNoteAttachAlloc");
    if (attachment == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *attachment = new ProNoteAttachObject;
    return PRO_TK_NO_ERROR;
}

ProError ProNoteAttachPlaneSet(ProNoteAttach attachment, const ProAnnotationPlane* plane)
{
    STANDIN_CALL("ProNoteAttachPlaneSet");
    if (attachment == nullptr || (plane != nullptr && plane->type != standin::ITEM_TYPE_ANNOTATION_PLANE)) {
        return PRO_TK_BAD_INPUTS;
    }
    // A null plane clears the plane id but keeps the attachment's base model; a given plane also
    // sets the base to the plane's owner.
    attachment->planeId = plane == nullptr ? 0 : plane->id;
    if (plane != nullptr) {
        attachment->base = plane->owner;
    }
    return PRO_TK_NO_ERROR;
}

ProError ProNoteAttachFreeSet(ProNoteAttach attachment, double, double, double)
{
    STANDIN_CALL("ProNoteAttachFreeSet");
    // The free position is not stored; only the attachment pointer is checked.
    return attachment == nullptr ? PRO_TK_BAD_INPUTS : PRO_TK_NO_ERROR;
}

ProError ProNoteAttachRelease(ProNoteAttach* attachment)
{
    // The lambda deletes the attachment record passed to it and reports success.
    return standin::ReleaseCall("ProNoteAttachRelease", STANDIN_SITE, attachment, [](ProNoteAttach record) {
        delete record;
        return true;
    });
}

ProError ProNoteDisplay(const ProNote* note, int mode)
{
    STANDIN_CALL("ProNoteDisplay");
    AnnotationData* data = NoteOf(note);
    if (data == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // Showing sets the note's shown flag; mode is only journaled.
    data->shown = true;
    standin::Session::Get().Journal("ProNoteDisplay " + NoteText(note) + " " + std::to_string(mode));
    return PRO_TK_NO_ERROR;
}
