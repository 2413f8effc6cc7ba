/*
 * Copies the item and reads its owner model's name once.
 */
#include "writer/annotations/item_key.h"

#include "writer/model_getters.h"

ItemKey::ItemKey(const ProModelitem& annotation) : item(annotation), ownerName(GetModelName(annotation.owner)) {}
