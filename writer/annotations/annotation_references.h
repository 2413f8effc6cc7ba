// The items an annotation refers to: collected into visitedItemKeys, with
// the "compPath" of the last selection left on the annotation's element.
#pragma once

#include <string>

#include "ProAnnotation.h"
#include "ProGeomitem.h"
#include "ProSelection.h"
#include "ProTypes.h"

void AddVisitedItemKey(const ProModelitem& item, const std::string& compPath);

// The action of a geometry-item visit that adds each item without a
// component path; always goes on. Its application data is the visit's
// VisitContext.
ProError AddGeomitemKeyAction(ProGeomitem* item, ProError status, ProAppData data);

// Each selection that gives both its item and its component path sets
// "compPath" on currentParent and adds the item.
void AddSelectionItems(const ProSelection* selections, int count);

// The single references among `references` (a toolkit array), as selections.
void AddReferenceSelections(const ProAnnotationReference* references);

// "textHeight" (or "textHeightStatus") on currentParent, then the references
// of the annotation's element.
void CollectAnnotationReferences(const ProAnnotation& annotation);

// "textHeight" in metres, or "textHeightStatus" with the failing status.
void WriteTextHeight(const ProAnnotation& annotation);
