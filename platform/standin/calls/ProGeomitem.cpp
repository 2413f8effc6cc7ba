// Geometry items: their inactive flag and the release of their data.
#include <algorithm>
#include <cstring>

#include "ProGeomitem.h"
#include "platform/standin/calls/geometry_data.h"
#include "platform/standin/model/geomitems.h"
#include "platform/standin/model/item_lookup.h"
#include "platform/standin/session/session.h"

namespace standin {

// The block holds the record and the storage for its body. The record's data pointer is aimed at
// the body slot for the given type, and any type other than curve or surface uses the csys slot.
// The caller releases it all with ProGeomitemdataFree.
ProGeomitemdata* NewGeomitemdata(int type)
{
    auto* block = new GeomitemdataBlock;
    // The zero fill clears the record and every body slot before the type and pointer are set.
    std::memset(block, 0, sizeof(*block));
    block->record.type = type;
    switch (type) {
    case PRO_GEOMDATA_CURVE: block->record.data.curve = &block->body.curve; break;
    case PRO_GEOMDATA_SURFACE: block->record.data.surface = &block->body.surface; break;
    default: block->record.data.csys = &block->body.csys; break;
    }
    return &block->record;
}

// The record is the block's first member, so both share one address.
GeomitemdataBlock* BlockOf(ProGeomitemdata* record) { return reinterpret_cast<GeomitemdataBlock*>(record); }

}  // namespace standin

ProError ProGeomitemIsInactive(const ProGeomitem* item, ProBoolean* inactive)
{
    STANDIN_CALL("ProGeomitemIsInactive");
    if (item == nullptr || inactive == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // The item is looked up by its owner, type and id together. A handle that names nothing gives
    // not found.
    const GeomitemData* data = standin::FindGeomitem(item->owner, item->type, item->id);
    if (data == nullptr) {
        return PRO_TK_E_NOT_FOUND;
    }
    *inactive = data->inactive ? PRO_B_TRUE : PRO_B_FALSE;
    return PRO_TK_NO_ERROR;
}

ProError ProGeomitemdataFree(ProGeomitemdata** data)
{
    // The release lambda deletes the whole block, which also removes the body storage the record's
    // data pointer aims into. It then reports success.
    return standin::ReleaseCall("ProGeomitemdataFree", STANDIN_SITE, data, [](ProGeomitemdata* record) {
        delete standin::BlockOf(record);
        return true;
    });
}

// Each end point is three coordinates, copied as they stand. Unlike the other calls here, it does
// not go through STANDIN_CALL.
ProError LinedataEndsCopy(const ProLinedata* line, ProPoint3d end1, ProPoint3d end2)
{
    if (line == nullptr || end1 == nullptr || end2 == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    std::copy(line->end1, line->end1 + 3, end1);
    std::copy(line->end2, line->end2 + 3, end2);
    return PRO_TK_NO_ERROR;
}

ProError ProGeomitemBodyGet(const ProGeomitem* item, ProModelitem* body)
{
    STANDIN_CALL("ProGeomitemBodyGet");
    // Only surface items can be asked for a body. Any other item type is bad input.
    if (item == nullptr || body == nullptr || item->type != ITEM_TYPE_SURFACE) {
        return PRO_TK_BAD_INPUTS;
    }
    const SurfaceData* surface = standin::FindSurface(item->owner, item->id);
    // Both the surface and the body it names must exist in the owner. Otherwise the result is not
    // found.
    if (surface == nullptr || standin::FindBody(item->owner, surface->bodyId) == nullptr) {
        return PRO_TK_E_NOT_FOUND;
    }
    *body = {ITEM_TYPE_BODY, surface->bodyId, item->owner};
    return PRO_TK_NO_ERROR;
}

