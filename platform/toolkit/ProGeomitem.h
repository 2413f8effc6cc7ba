// Geometry items: surfaces, quilts and the bodies they belong to.
#pragma once

#include "ProTypes.h"

typedef ProModelitem ProGeomitem;

// The item type of a body.
enum : int { PRO_BODY = 86 };

ProError ProGeomitemIsInactive(const ProGeomitem* item, ProBoolean* inactive);
// The body a surface belongs to, as a model item of the surface's model.
ProError ProGeomitemBodyGet(const ProGeomitem* item, ProModelitem* body);
