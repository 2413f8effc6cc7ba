// Appearances: the colour an item is drawn with.
#pragma once

#include "ProAsmcomp.h"
#include "ProGeometry.h"
#include "ProTypes.h"

struct ProSurfaceAppearanceProps {
    ProColorRgb color;
    double transparency;
};

// The appearance of an item of its own model, for side 0 or 1.
ProError ProSurfaceSideAppearancepropsGet(const ProModelitem* item, int side, ProSurfaceAppearanceProps* props);
// The appearance an item shows where it occurs in an assembly.
ProError ProMdlVisibleSideAppearancepropsGet(const ProAsmitem* item, int side, ProSurfaceAppearanceProps* props);

// ProSurfaceSideAppearancepropsGet's status for a surface that shows the
// appearance of its body rather than one of its own.
enum : int { PRO_TK_APPEARANCE_OF_BODY = -23 };
