/*
 * Writes one "Note" per note the annotation visit filter passes, inside "Notes". Each note gets
 * its identity and annotation attributes, its displayed and symbolic text, its leader references,
 * plane type and flags, its associations and graphics, and, with the qip option, one envelope per
 * displayed line.
 */
#include "writer/annotations/notes.h"

#include <tinyxml.h>

#include "ProArray.h"
#include "ProString.h"
#include "core/log_channel.h"
#include "core/status_check.h"
#include "core/text_helpers.h"
#include "core/toolkit_array.h"
#include "core/translation_options.h"
#include "core/visit_guard.h"
#include "writer/annotations/annotation_element.h"
#include "writer/annotations/annotation_references.h"
#include "writer/annotations/annotation_visit_filter.h"
#include "writer/annotations/associations.h"
#include "writer/annotations/note_conversion.h"
#include "writer/annotations/release_guard.h"
#include "writer/attribute_format.h"
#include "writer/element_scope.h"
#include "writer/enum_names.h"
#include "writer/graphics_in_combined_state.h"
#include "writer/item_identity_attributes.h"
#include "writer/model_getters.h"
#include "writer/writer_state.h"

namespace {

// Mode 0 the text as shown, 1 the symbolic text; a text that cannot be read
// has no lines.
int WriteNoteText(const ProNote& note, int mode, const char* name, bool withCount)
{
    // Resetting lines after a failed call keeps the guard from releasing whatever that call left
    // in the output; the guard still runs if CheckCommError ends the run.
    ProWchar** lines = nullptr;
    ReleaseGuard release([&] {
        if (lines != nullptr) {
            WstringArrayRelease(lines);
        }
    });
    ProError status = ProNoteTextGet(&note, mode, &lines);
    if (status != PRO_TK_NO_ERROR) {
        lines = nullptr;
    }
    CheckCommError(status, "ProNoteTextGet");
    return WriteTextLines(lines, name, withCount);
}

void WriteLeaderReferences(ProNoteAttach placement)
{
    ProSelection* leaders = nullptr;
    ReleaseGuard release([&] {
        if (leaders != nullptr) {
            ProSelectionarrayFree(leaders);
        }
    });
    // Only the leader selections are asked for, and the two other outputs are passed as null; the
    // selections are added only after a successful read.
    ProError status = ProNoteAttachLeadersGet(placement, &leaders, nullptr, nullptr);
    if (status != PRO_TK_NO_ERROR) {
        leaders = nullptr;
    }
    CheckCommError(status, "ProNoteAttachLeadersGet");
    if (status == PRO_TK_NO_ERROR) {
        AddSelectionItems(leaders, ToolkitArraySize(leaders));
    }
}

void WritePlaneType(ProNoteAttach placement)
{
    ProAnnotationPlane plane = {};
    int type = 0;
    // The type is read only when the plane could be read; either failure leaves planeType off the
    // element, with no communication-error check.
    if (ProNoteAttachPlaneGet(placement, &plane) == PRO_TK_NO_ERROR &&
        ProAnnotationplaneTypeGet(&plane, &type) == PRO_TK_NO_ERROR) {
        currentParent->SetAttribute("planeType", AnnotationPlaneTypeName(type));
    }
}

// The leaders' references and the plane type; nothing for a note without
// placement.
void WritePlacement(const ProNote& note)
{
    ProNoteAttach placement = nullptr;
    ReleaseGuard release([&] {
        if (placement != nullptr) {
            ProNoteAttachRelease(&placement);
        }
    });
    ProError status = ProNotePlacementGet(&note, &placement);
    if (status != PRO_TK_NO_ERROR) {
        placement = nullptr;
    }
    CheckCommError(status, "ProNotePlacementGet");
    if (status != PRO_TK_NO_ERROR) {
        return;
    }
    WriteLeaderReferences(placement);
    WritePlaneType(placement);
}

// "isInactive" and "isShown"; a flag that cannot be read counts as active
// and shown.
void WriteFlags(const ProNote& note)
{
    ProBoolean inactive = PRO_B_FALSE;
    if (ProAnnotationIsInactive(&note, &inactive) != PRO_TK_NO_ERROR) {
        inactive = PRO_B_FALSE;
    }
    currentParent->SetAttribute("isInactive", BoolText(inactive));
    ProBoolean shown = PRO_B_TRUE;
    if (ProAnnotationIsShown(&note, nullptr, &shown) != PRO_TK_NO_ERROR) {
        shown = PRO_B_TRUE;
    }
    currentParent->SetAttribute("isShown", BoolText(shown));
}

void WriteEnvelopes(const ProNote& note, int lineCount)
{
    ElementScope envelopes("Envelopes");
    for (int line = 0; line < lineCount; ++line) {
        ProLineEnvelope envelope = {};
        // A line whose envelope cannot be read is skipped, so lineNumber values can have gaps; a
        // lineCount of 0 leaves "Envelopes" empty.
        if (ProNoteLineEnvelopeGet(&note, line, envelope) == PRO_TK_NO_ERROR) {
            WriteLineEnvelope(line, envelope);
        }
    }
}

void DescribeNote(const ProNote& note)
{
    LogScope scope("Visit Note: " + GetModelitemName(note));
    // Emptying visitedItemKeys first keeps keys gathered for an earlier item out of this note's
    // references.
    visitedItemKeys.clear();
    ElementScope element("Note");
    WriteModelitemAttributes(note);
    WriteAnnotationElement(note);
    // Conversion comes before both text reads, and the converted note is restored right after
    // them, before its placement and flags are read; isShown and isInactive therefore describe the
    // restored note.
    bool converted = ConvertNoteToFlatToScreen(note);
    // The displayed text's line count is kept; the symbolic text's count is neither written nor
    // used.
    int lineCount = WriteNoteText(note, PRO_NOTE_TEXT_DISPLAYED, "noteText", true);
    WriteNoteText(note, PRO_NOTE_TEXT_SYMBOLIC, "symbolicNoteText", false);
    if (converted) {
        ShowNoteInActiveCombinedState(note);
    }
    WritePlacement(note);
    WriteFlags(note);
    // Associations are left out for notes of a variant feature model; graphics are written either
    // way.
    if (!IsVariantFeatureModel(note.owner)) {
        CollectAnnotationReferences(note);
        WriteAssociations();
    }
    WriteGraphicsInCombinedState(note);
    if (translationOptions.qip) {
        // The envelopes are bounded by the displayed line count, so 3 displayed lines give indices
        // 0, 1 and 2.
        WriteEnvelopes(note, lineCount);
    }
}

}  // namespace

ProError WriteNotes(ProMdl model)
{
    ElementScope notes("Notes");
    LogScope scope("Traverse Notes");
    VisitContext context;
    return RunVisit(context, nullptr, [&](ProAppData data) {
        return ProMdlNoteVisit(model, WriteNote, AnnotationVisitFilter, data);
    });
}

ProError WriteNote(ProNote* note, ProError, ProAppData data)
{
    // The status argument is ignored, and the PRO_TK_NO_ERROR returned through GuardAction lets
    // the visit go on after each note.
    return GuardAction(VisitDataOf<VisitContext>(data), [&] {
        DescribeNote(*note);
        return PRO_TK_NO_ERROR;
    });
}

int WriteTextLines(ProWchar* const* lines, const char* name, bool withCount)
{
    int count = ToolkitArraySize(lines);
    if (withCount) {
        currentParent->SetAttribute("numberOfLinesOfText", count);
    }
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += WideToUtf8(lines[i]);
        // Each line gets one newline unless it already ends with one, and the final newline is
        // dropped: {"A", "B\n"} gives "A\nB", and a single empty line gives "" because its added
        // newline is removed.
        if (text.empty() || text.back() != '\n') {
            text += '\n';
        }
    }
    if (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    currentParent->SetAttribute(name, text);
    return count;
}

void WriteLineEnvelope(int lineNumber, const ProLineEnvelope envelope)
{
    ElementScope element("Envelope");
    element->SetAttribute("lineNumber", lineNumber);
    WritePointAttribute("p1", envelope[0]);
    WritePointAttribute("p2", envelope[1]);
    WritePointAttribute("p3", envelope[2]);
    WritePointAttribute("p4", envelope[3]);
}
