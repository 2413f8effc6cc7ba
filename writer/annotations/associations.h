// "Associations": one "Association" per item the annotation refers to.
#pragma once

#include "ProGeomitem.h"
#include "writer/annotations/item_key.h"

// Under currentParent, from visitedItemKeys in set order; written also when
// the set is empty.
void WriteAssociations();

// One element of that name for the item; a feature is followed by one more
// for each of its surfaces.
void WriteAssociation(const char* elementName, const ReferencedItem& entry);

// The action of the surface visit of a feature association; its application
// data names the elements to write.
ProError WriteGeomitemAssociationAction(ProGeomitem* item, ProError status, ProAppData data);
