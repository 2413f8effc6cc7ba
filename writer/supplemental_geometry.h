// "SupplementalGeometry": one element per visible datum, curve or cosmetic
// feature, per visible explode line of the top model and per copy-geometry
// feature of a visible shrinkwrap, and the axes, named surfaces and quilts
// of every other visible feature. Records what it wrote in
// writtenSuppGeomFeatures and writtenSuppGeomItems.
#pragma once

#include <functional>

#include "ProFeature.h"
#include "ProSolid.h"
#include "ProTypes.h"

// The status of the feature visit.
ProError DescribeSupplementalGeometry(ProMdl model);

// The visit action; `data` carries the model being described.
ProError DescribeSuppGeomFeature(ProFeature* feature, ProError status, ProAppData data);

// The layer status of a supplemental-geometry feature in a layer state: the
// feature's own, or, when it lies on no layer (2), that of its datum plane,
// its axes or coordinate systems (the last answer), or of a hole's or cut's
// first axis that lies on a layer. `statusOfItem` answers for one item.
int SuppGeomFeatureLayerStatusBy(const ProFeature& feature,
                                 const std::function<int(const ProModelitem&)>& statusOfItem);

// The same, asking LayerStatusOfItem for the layer state.
int SuppGeomFeatureLayerStatus(const ProFeature& feature, const ProModelitem& layerState);
