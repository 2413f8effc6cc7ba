// Layers and the items they hold.
#pragma once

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
