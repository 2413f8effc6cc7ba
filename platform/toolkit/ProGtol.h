// Geometric tolerances: their visit and what a tolerance tells about itself:
// type, owner, attachment, value texts, datum texts, symbols, envelopes and
// references.
#pragma once

#include "ProAnnotation.h"
#include "ProNote.h"
#include "ProSelection.h"
#include "ProTypes.h"

typedef ProModelitem ProGtol;

typedef ProError (*ProGtolFilterAction)(ProGtol* gtol, ProAppData data);
typedef ProError (*ProGtolVisitAction)(ProGtol* gtol, ProError status, ProAppData data);

ProError ProMdlGtolVisit(ProMdl model, ProGtolVisitAction action, ProGtolFilterAction filter, ProAppData data);

ProError ProGtolTypeGet(const ProGtol* gtol, int* type);
// The model the tolerance was made in.
ProError ProGtolTopModelGet(const ProGtol* gtol, ProMdl* model);

// A leader of a tolerance; the handle belongs to the session.
struct ProGtolleaderObject;
typedef const ProGtolleaderObject* ProGtolleader;
// `selection` gets a new selection; free it with ProSelectionFree.
ProError ProGtolleaderGet(ProGtolleader leader, int* type, ProSelection* selection);

// Where a tolerance is attached; free it with ProGtolAttachFree.
struct ProGtolAttachObject;
typedef ProGtolAttachObject* ProGtolAttach;
ProError ProGtolAttachGet(const ProGtol* gtol, ProGtolAttach* attachment);
ProError ProGtolAttachFree(ProGtolAttach* attachment);
// `leaders` gets a new array of the attachment's leaders (free it with
// ProArrayFree), or null when it has none; the other outputs may be null.
ProError ProGtolAttachLeadersGet(ProGtolAttach attachment, int* type, ProAnnotationPlane* plane,
                                 ProGtolleader** leaders, ProPoint3d location);

// One entry per row of a composite frame, in each of four new arrays of
// texts (release them with WstringArrayRelease); a datum entry may be null.
ProError ProGtolCompositeGet(const ProGtol* gtol, ProWchar*** values, ProWchar*** primaries,
                             ProWchar*** secondaries, ProWchar*** tertiaries);
// `text` gets a new text; release it with ToolkitStringRelease.
ProError ProGtolValueStringGet(const ProGtol* gtol, ProWchar** text);
// Each output gets a new text (release it with ToolkitStringRelease), or
// null for a datum the tolerance does not name.
ProError ProGtolDatumReferencesGet(const ProGtol* gtol, ProWchar** primary, ProWchar** secondary,
                                   ProWchar** tertiary);

ProError ProGtolAllAroundGet(const ProGtol* gtol, ProBoolean* flag);
ProError ProGtolAllOverGet(const ProGtol* gtol, ProBoolean* flag);
ProError ProGtolBoundaryDisplayGet(const ProGtol* gtol, ProBoolean* flag);
ProError ProGtolUnilateralGet(const ProGtol* gtol, ProBoolean* unilateral, ProBoolean* outside);

// The four corners of a line of the tolerance's text, and of its right text.
ProError ProGtolLineEnvelopeGet(const ProGtol* gtol, int line, ProLineEnvelope envelope);
ProError ProGtolRightTextEnvelopeGet(const ProGtol* gtol, ProLineEnvelope envelope);

// `references` gets a new array; free it with ProAnnotationreferencearrayFree.
ProError ProGtolReferencesGet(const ProGtol* gtol, ProAnnotationReference** references);
