// Notes: annotations of text, placed on an annotation plane.
#pragma once

#include "ProAnnotation.h"
#include "ProSelection.h"
#include "ProSolid.h"
#include "ProTypes.h"

typedef ProModelitem ProNote;

typedef ProError (*ProNoteFilterAction)(ProNote* note, ProAppData data);
typedef ProError (*ProNoteVisitAction)(ProNote* note, ProError status, ProAppData data);

ProError ProMdlNoteVisit(ProMdl model, ProNoteVisitAction action, ProNoteFilterAction filter, ProAppData data);

// Mode 0 the text as shown, 1 the symbolic text; `lines` gets a new array of
// texts (release it with WstringArrayRelease).
enum : int { PRO_NOTE_TEXT_DISPLAYED = 0, PRO_NOTE_TEXT_SYMBOLIC = 1 };
ProError ProNoteTextGet(const ProNote* note, int mode, ProWchar*** lines);

// The four corners of a line of text.
typedef ProPoint3d ProLineEnvelope[4];
ProError ProNoteLineEnvelopeGet(const ProNote* note, int line, ProLineEnvelope envelope);

// Where a note is placed; release it with ProNoteAttachRelease.
struct ProNoteAttachObject;
typedef ProNoteAttachObject* ProNoteAttach;

// Fails for a note without placement.
ProError ProNotePlacementGet(const ProNote* note, ProNoteAttach* attachment);
ProError ProNotePlacementSet(const ProNote* note, ProNoteAttach attachment);
// `leaders` gets a new array of selections (free it with
// ProSelectionarrayFree); the other outputs may be null.
ProError ProNoteAttachLeadersGet(ProNoteAttach attachment, ProSelection** leaders, void** attachTypes,
                                 void** arrowTypes);
ProError ProNoteAttachPlaneGet(ProNoteAttach attachment, ProAnnotationPlane* plane);
ProError ProNoteAttachAlloc(ProNoteAttach* attachment);
// A null plane takes the plane away.
ProError ProNoteAttachPlaneSet(ProNoteAttach attachment, const ProAnnotationPlane* plane);
ProError ProNoteAttachFreeSet(ProNoteAttach attachment, double x, double y, double z);
ProError ProNoteAttachRelease(ProNoteAttach* attachment);
// 1 shows the note, -1 shows it as its combined state has it.
ProError ProNoteDisplay(const ProNote* note, int mode);
