// Cross sections of a model: their planes and on which side they clip.
#pragma once

#include "ProSurface.h"
#include "ProTypes.h"

// A cross section: its model and its id there.
struct ProXsec {
    ProMdl owner;
    int id;
};

ProError ProXsecGet(ProMdl owner, int id, ProXsec* xsec);

// The plane the section lies in; PRO_TK_NOT_IMPLEMENTED for a section that
// is not planar.
ProError ProXsecPlaneGet(const ProXsec* xsec, ProSurface* plane);

// Negative when the section is flipped: it then clips the other side.
ProError ProXsecFlipGet(const ProXsec* xsec, int* flip);
