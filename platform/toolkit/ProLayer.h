// Layers and the items they hold.
#pragma once

#include "ProArray.h"
#include "ProAsmcomppath.h"
#include "ProTypes.h"

// How a layer item is owned: by a model, or through a component path.
enum : int { PRO_LAYITEM_FROM_MODEL = 0, PRO_LAYITEM_FROM_PATH = 1 };

// One item of a layer. The three integers that open it identify the item;
// `owner` holds for PRO_LAYITEM_FROM_MODEL, `path` for PRO_LAYITEM_FROM_PATH.
struct ProLayeritem {
    int type;
    int id;
    int ownerKind;
    ProMdl owner;
    ProAsmcomppath path;
};

typedef ProModelitem ProLayer;

// The item type of layers.
enum : int { PRO_LAYER = 41 };

// How a layer shows its items.
enum : int {
    PRO_LAYER_TYPE_NONE = -1,
    PRO_LAYER_TYPE_NORMAL = 1,
    PRO_LAYER_TYPE_DISPLAY = 2,
    PRO_LAYER_TYPE_BLANK = 3,
    PRO_LAYER_TYPE_HIDDEN = 5,
};

typedef void* ProAppData;
typedef ProError (*ProLayerFilterAction)(ProLayer* layer, ProAppData data);
typedef ProError (*ProLayerVisitAction)(ProLayer* layer, ProAppData data);

// Every layer of the model, in the model's order.
ProError ProMdlLayerVisit(ProMdl model, ProLayerVisitAction action, ProLayerFilterAction filter, ProAppData data);

ProError ProLayerDisplaystatusGet(const ProLayer* layer, int* status);

// The layer's items as a new array that the caller frees with ProArrayFree.
ProError ProLayerItemsGet(const ProLayer* layer, ProLayeritem** items, int* count);

// Layer states: how each of a set of layers shows, and the items the state
// hides.
typedef ProModelitem ProLayerstate;

// New arrays (free each with ProArrayFree) of the state's layers, one
// display value per layer in the same order, and the items the state hides.
// `name` may be null. The last two outputs are further arrays of the call
// that the translator never asks for: it passes null, and the stand-in
// leaves them alone.
ProError ProLayerstateLayersGet(const ProLayerstate* state, ProName name, ProLayer** layers, int** displays,
                                ProLayeritem** hiddenItems, ProArray* moreItems, ProArray* moreValues);
