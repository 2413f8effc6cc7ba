// Set datum tags: the annotations that name a datum ("A", "B" ...) and the
// item it stands on.
#pragma once

#include "ProAnnotation.h"
#include "ProModelitem.h"
#include "ProSelection.h"
#include "ProSolid.h"
#include "ProTypes.h"

typedef ProModelitem ProSetdatumtag;

typedef ProError (*ProSetdatumtagFilterAction)(ProSetdatumtag* tag, ProAppData data);
typedef ProError (*ProSetdatumtagVisitAction)(ProSetdatumtag* tag, ProError status, ProAppData data);

ProError ProSolidSetdatumtagVisit(ProMdl solid, ProSetdatumtagVisitAction action, ProSetdatumtagFilterAction filter,
                                  ProAppData data);

// `attachment` gets a new selection; free it with ProSelectionFree.
ProError ProSetdatumtagAttachmentGet(const ProSetdatumtag* tag, ProSelection* attachment);
// The item the datum stands on.
ProError ProSetdatumtagReferenceGet(const ProSetdatumtag* tag, ProModelitem* reference);
ProError ProSetdatumtagPlaneGet(const ProSetdatumtag* tag, ProAnnotationPlane* plane);
// `label` gets a new text; release it with ToolkitStringRelease.
ProError ProSetdatumtagLabelGet(const ProSetdatumtag* tag, ProWchar** label);
// `references` gets a new array; free it with ProAnnotationreferencearrayFree.
ProError ProSetdatumtagReferencesGet(const ProSetdatumtag* tag, ProAnnotationReference** references);
