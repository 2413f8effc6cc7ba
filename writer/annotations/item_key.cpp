#include "item_key.h"

#include "model_getters.h"

ItemKey::ItemKey(const ProModelitem& annotation) : item(annotation), ownerName(GetModelName(annotation.owner)) {}
