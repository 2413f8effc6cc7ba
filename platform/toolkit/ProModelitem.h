// Model items: their names, owners and visibility.
#pragma once

#include "ProTypes.h"

// Item types the translator tests by number. Model types (ProMdlType) share
// the same numbering for 1 and 2.
enum : int {
    PRO_FEATURE = 3,
    PRO_SURFACE = 5,
    PRO_EDGE = 6,
    PRO_XSEC = 18,
    PRO_AXIS = 21,
    PRO_CSYS = 25,
    PRO_QUILT = 57,
    PRO_CURVE = 62,
    PRO_POINT = 66,
    PRO_NOTE = 68,
    PRO_VIEW = 92,
    PRO_DATUM_PLANE = 176,
    PRO_SET_DATUM_TAG = 220,
    PRO_SIMP_REP = 309,
    PRO_LAYER_STATE = 465,
    PRO_EXPLD_STATE = 500,
    // Geometric tolerances.
    PRO_GTOL = 32,
};

ProError ProModelitemNameGet(const ProModelitem* item, ProName name);
ProError ProModelitemMdlGet(const ProModelitem* item, ProMdl* model);
ProError ProModelitemIsHidden(const ProModelitem* item, ProBoolean* hidden);

// Session changes, never saved with the model.
ProError ProModelitemUnhide(const ProModelitem* item);
// The item then has the name the session gives it by default.
ProError ProModelitemUsernameDelete(const ProModelitem* item);

// Whether a cross-section item is a zone.
ProError ProModelitemIsZone(const ProModelitem* item, ProBoolean* isZone);
