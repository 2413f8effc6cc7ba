// Quilts: their surfaces and their geometry items.
#include <algorithm>

#include "ProQuilt.h"
#include "platform/standin/calls/visits.h"
#include "platform/standin/model/geomitems.h"
#include "platform/standin/model/item_lookup.h"
#include "platform/standin/session/session.h"

namespace {

// A null handle maps to null data, which every call below reports as PRO_TK_BAD_INPUTS.
QuiltData* QuiltOf(ProQuilt quilt) { return quilt == nullptr ? nullptr : standin::DataOf<QuiltData>(quilt); }

// Ownership is tested by address: the quilt must be an element of this solid's own list, so an
// equal record held by another solid fails.
bool OwnsQuilt(ProMdl solid, const QuiltData* quilt)
{
    return std::any_of(solid->quilts.begin(), solid->quilts.end(), [&](const QuiltData& q) { return &q == quilt; });
}

}  // namespace

ProError ProSolidQuiltVisit(ProMdl solid, ProQuiltVisitAction action, ProQuiltFilterAction filter, ProAppData data)
{
    STANDIN_CALL("ProSolidQuiltVisit");
    if (solid == nullptr || action == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    std::vector<ProQuilt> quilts;
    for (auto& quilt : solid->quilts) {
        // Handles are made from the addresses of the solid's own quilt records, one per quilt, in
        // list order.
        quilts.push_back(standin::HandleOf<ProQuilt>(&quilt));
    }
    return standin::VisitHandles(quilts, filter, action, data);
}

ProError ProQuiltSurfaceVisit(ProQuilt quilt, ProSurfaceVisitAction action, ProSurfaceFilterAction filter,
                              ProAppData data)
{
    STANDIN_CALL("ProQuiltSurfaceVisit");
    QuiltData* found = QuiltOf(quilt);
    // A null quilt and a missing action are both reported as bad inputs; the filter may be null.
    if (found == nullptr || action == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    std::vector<ProSurface> surfaces;
    for (auto& surface : found->surfaces) {
        surfaces.push_back(standin::HandleOf<ProSurface>(&surface));
    }
    return standin::VisitHandles(surfaces, filter, action, data);
}

ProError ProQuiltToGeomitem(ProMdl solid, ProQuilt quilt, ProGeomitem* item)
{
    STANDIN_CALL("ProQuiltToGeomitem");
    const QuiltData* found = QuiltOf(quilt);
    // OwnsQuilt keeps the geometry item's owner consistent with the solid that actually holds the
    // quilt.
    if (solid == nullptr || item == nullptr || found == nullptr || !OwnsQuilt(solid, found)) {
        return PRO_TK_BAD_INPUTS;
    }
    *item = {ITEM_TYPE_QUILT, found->id, solid};
    return PRO_TK_NO_ERROR;
}

ProError ProQuiltIsBackupgeometry(ProQuilt quilt, ProBoolean* isBackup)
{
    STANDIN_CALL("ProQuiltIsBackupgeometry");
    const QuiltData* found = QuiltOf(quilt);
    if (found == nullptr || isBackup == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *isBackup = found->backupGeometry ? PRO_B_TRUE : PRO_B_FALSE;
    return PRO_TK_NO_ERROR;
}

ProError ProQuiltIdGet(ProQuilt quilt, int* id)
{
    STANDIN_CALL("ProQuiltIdGet");
    const QuiltData* found = QuiltOf(quilt);
    if (found == nullptr || id == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *id = found->id;
    return PRO_TK_NO_ERROR;
}
