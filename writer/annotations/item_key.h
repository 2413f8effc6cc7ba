// The identities under which annotations and the items they refer to are
// recorded during a run.
#pragma once

#include <string>
#include <tuple>

#include "ProTypes.h"

// An annotation together with the name of its owner model. Keys compare by
// owner name (byte-wise), then item id, then item type; the owner handle takes
// no part, so two models of the same name share their annotations' keys.
struct ItemKey {
    ItemKey() = default;
    // Reads the owner model's name from the session; empty when it cannot.
    explicit ItemKey(const ProModelitem& annotation);

    ProModelitem item = {};
    std::string ownerName;

    bool operator<(const ItemKey& other) const
    {
        return std::tie(ownerName, item.id, item.type) < std::tie(other.ownerName, other.item.id, other.item.type);
    }
};

// An item that the annotation being written refers to, with the text of the
// component path it was selected through (empty when it was not selected).
// Entries compare by item id, item type and path text; the owner handle takes
// no part.
struct ReferencedItem {
    ProModelitem item = {};
    std::string compPath;

    bool operator<(const ReferencedItem& other) const
    {
        return std::tie(item.id, item.type, compPath) < std::tie(other.item.id, other.item.type, other.compPath);
    }
};
