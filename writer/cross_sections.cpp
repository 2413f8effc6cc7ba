/*
 * Writes a cross section's plane frame under "XSec", or a zone feature's planes under "XSecZones",
 * naming the clip side through ClipOptionName. PlaneOfSection runs every check first and fills the
 * caller's ProXsec, which WriteXsec then reads for the flip. Because the checks come first, the
 * element opens only once the section is known to be planar.
 */
#include "writer/cross_sections.h"

#include <tinyxml.h>

#include <algorithm>

#include "ProFeature.h"
#include "ProSurface.h"
#include "ProXsec.h"
#include "core/log_channel.h"
#include "core/status_check.h"
#include "core/toolkit_array.h"
#include "writer/attribute_format.h"
#include "writer/element_scope.h"
#include "writer/enum_names.h"
#include "writer/model_getters.h"

namespace {

void WritePlaneFrame(const ProPlanedata& plane)
{
    // Attributes go onto currentParent, which is the "XSec" or "XSecZone" open in the caller.
    WritePointAttribute("origin", plane.origin);
    WriteVectorAttribute("e1", plane.e1);
    WriteVectorAttribute("e2", plane.e2);
    WriteVectorAttribute("e3", plane.e3);
}

// The plane of a planar section, or null (with the warning for a section
// that is not planar).
ProSurface PlaneOfSection(const ProModelitem& crossSection, ProXsec& xsec)
{
    // The owner and id of the model item name the section; xsec is filled for the caller's later
    // flip read.
    ProError status = ProXsecGet(crossSection.owner, crossSection.id, &xsec);
    CheckCommError(status, "ProXsecGet");
    if (status != PRO_TK_NO_ERROR) {
        return nullptr;
    }
    ProSurface plane = nullptr;
    status = ProXsecPlaneGet(&xsec, &plane);
    CheckCommError(status, "ProXsecPlaneGet");
    if (status == PRO_TK_NOT_IMPLEMENTED) {
        LogWarning("Cross section ({}) is not planar and unsupported\n", GetModelitemName(crossSection));
        return nullptr;
    }
    if (status != PRO_TK_NO_ERROR) {
        return nullptr;
    }
    int surfaceType = -1;
    status = ProSurfaceTypeGet(plane, &surfaceType);
    CheckCommError(status, "ProSurfaceTypeGet");
    // A plane that reads back as any other surface type, or whose type cannot be read, gives null
    // with no warning.
    return status == PRO_TK_NO_ERROR && surfaceType == PRO_SRF_PLANE ? plane : nullptr;
}

void WritePlaneData(ProSurface plane)
{
    ProGeomitemdata* data = nullptr;
    ProError status = ProSurfacedataGet(plane, &data);
    CheckCommError(status, "ProSurfaceDataGet");
    if (status != PRO_TK_NO_ERROR || data == nullptr) {
        return;
    }
    if (data->data.surface != nullptr) {
        WritePlaneFrame(data->data.surface->shape.plane);
    }
    // The data is freed on every path that obtained it, including when it held no surface.
    CheckCommError(ProGeomitemdataFree(&data), "ProGeomitemdataFree");
}

}  // namespace

void WriteXsec(const ProModelitem& crossSection, int clipOption)
{
    ProXsec xsec = {};
    ProSurface plane = PlaneOfSection(crossSection, xsec);
    if (plane == nullptr) {
        return;
    }
    ElementScope element("XSec");
    int flip = 0;
    // A flip that cannot be read counts as 0, which keeps the unflipped name.
    if (ProXsecFlipGet(&xsec, &flip) != PRO_TK_NO_ERROR) {
        flip = 0;
    }
    element->SetAttribute("clipOpt", ClipOptionName(clipOption, flip));
    element->SetAttribute("isZone", "false");
    WritePlaneData(plane);
}

void WriteXsecZones(const ProModelitem& zoneFeature, int clipOption)
{
    ToolkitArray<ProPlanedata> planes;
    ToolkitArray<int> operations;
    ProError status = ProFeatureZoneGet(&zoneFeature, planes.Out(), operations.Out());
    // Both arrays are given the one status of the call that filled them.
    planes.Fill(status);
    operations.Fill(status);
    CheckCommError(status, "ProFeatureZoneGet");
    if (status != PRO_TK_NO_ERROR) {
        return;
    }
    // A plane without its operation is left out rather than read past the end.
    int count = std::min(planes.Size(), operations.Size());
    ElementScope zones("XSecZones");
    for (int i = 0; i < count; ++i) {
        ElementScope zone("XSecZone");
        // Zones always pass flip 0, so clip option 1 reads VIS_OPT_FRONT here and option 2 reads
        // VIS_OPT_BACK.
        zone->SetAttribute("clipOpt", ClipOptionName(clipOption, 0));
        zone->SetAttribute("operation", operations[i]);
        WritePlaneFrame(planes[i]);
    }
}
