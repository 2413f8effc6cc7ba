// The cross sections a combined state refers to: "XSec" for a planar one,
// "XSecZones" for a zone, each under currentParent.
#pragma once

#include "ProModelitem.h"
#include "ProTypes.h"

// "XSec" with the clip side and the plane's frame; a section that is not
// planar gets a warning and no element.
void WriteXsec(const ProModelitem& crossSection, int clipOption);

// "XSecZones" with one "XSecZone" per plane of the zone feature; nothing
// when the planes cannot be read.
void WriteXsecZones(const ProModelitem& zoneFeature, int clipOption);
