// "Layers": every layer of a model, how it shows and the items it holds.
#pragma once

#include "ProLayer.h"
#include "ProTypes.h"

void DescribeLayers(ProMdl model);

// The visit action: one "Layer"; always goes on.
ProError DescribeLayer(ProLayer* layer, ProAppData data);
