/*
 * For an assembly, unhides its component features and then writes one "AsmComp" per displayed
 * component under "AssemblyOccurrences". Each gets the component path, the identity of the
 * component's model, and a "Color" when the occurrence looks different from that model. Colours
 * are compared channel by channel within kColorTolerance.
 */
#include "writer/assembly_occurrences.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "ProAppearance.h"
#include "ProAsmcomp.h"
#include "ProMdlData.h"
#include "ProModelitem.h"
#include "core/status_check.h"
#include "core/visit_guard.h"
#include "writer/attribute_format.h"
#include "writer/element_scope.h"
#include "writer/item_identity_attributes.h"
#include "writer/model_getters.h"
#include "writer/writer_state.h"

namespace {

// Colours closer than this in every component count as the same.
constexpr double kColorTolerance = 0.001;

bool SameColor(const ProColorRgb& a, const ProColorRgb& b)
{
    // For example, a red of 0.5000 against 0.5008 differs by 0.0008 and still matches, while
    // 0.5020 differs by 0.002 and does not.
    return std::fabs(a.red - b.red) <= kColorTolerance && std::fabs(a.green - b.green) <= kColorTolerance &&
           std::fabs(a.blue - b.blue) <= kColorTolerance;
}

// "Color" when the occurrence shows another colour than its model's own.
void WriteOccurrenceColor(const ProAsmcomppath& path, const ProModelitem& item)
{
    ProName name = {};
    if (ProModelitemNameGet(&item, name) != PRO_TK_NO_ERROR) {
        // On failure the name is all zeros, and the last slot is zeroed in every case, so the name
        // passed on is always terminated.
        std::fill(std::begin(name), std::end(name), 0);
    }
    name[PRO_NAME_SIZE - 1] = 0;
    // The occurrence is built from the first described model, or from null when none is recorded.
    ProMdl top = describedModels.empty() ? nullptr : describedModels.front();
    ProAsmitem occurrence = {};
    if (ProAsmcompAsmitemInit(top, item.id, item.type, name, &path, &occurrence) != PRO_TK_NO_ERROR) {
        return;
    }
    ProSurfaceAppearanceProps visible = {};
    if (ProMdlVisibleSideAppearancepropsGet(&occurrence, 0, &visible) != PRO_TK_NO_ERROR) {
        return;
    }
    ProSurfaceAppearanceProps own = {};
    // When the model's own appearance cannot be read, the visible colour is written anyway.
    if (ProSurfaceSideAppearancepropsGet(&item, 0, &own) == PRO_TK_NO_ERROR && SameColor(visible.color, own.color)) {
        return;
    }
    WriteColorElement("Color", visible.color);
}

void WriteOccurrence(const ProAsmcomppath& path)
{
    ElementScope occurrence("AsmComp");
    occurrence->SetAttribute("compPath", ComponentPathText(path));
    ProMdl model = nullptr;
    if (ProAsmcomppathMdlGet(&path, &model) != PRO_TK_NO_ERROR || model == nullptr) {
        return;
    }
    ProModelitem item = {};
    if (ProMdlToModelitem(model, &item) != PRO_TK_NO_ERROR) {
        return;
    }
    WriteModelitemAttributes(item);
    WriteOccurrenceColor(path, item);
}

}  // namespace

ProError DescribeOccurrence(ProAsmcomppath* path, ProMdl, ProBoolean down, ProAppData data)
{
    // Only the downward call for each component is described; the upward call returns at once.
    if (!down) {
        return PRO_TK_NO_ERROR;
    }
    return GuardAction(VisitDataOf<VisitContext>(data), [&] {
        WriteOccurrence(*path);
        return PRO_TK_NO_ERROR;
    });
}

ProError UnhideComponentFeature(ProFeature* feature, ProError, ProAppData data)
{
    return GuardAction(VisitDataOf<VisitContext>(data), [&] {
        int type = -1;
        ProError status = ProFeatureTypeGet(feature, &type);
        CheckCommError(status, "ProFeatureTypeGet");
        // Only component features are unhidden, and the unhide result is not examined.
        if (status == PRO_TK_NO_ERROR && type == PRO_FEAT_COMPONENT) {
            ProModelitemUnhide(feature);
        }
        return PRO_TK_NO_ERROR;
    });
}

ProError UnhideComponentFeatures(ProMdl model)
{
    return VisitAllFeatures(model, UnhideComponentFeature);
}

void DescribeAssemblyOccurrences(ProMdl model)
{
    ProModelitem item = {};
    if (ProMdlToModelitem(model, &item) != PRO_TK_NO_ERROR || item.type != PRO_MDL_ASSEMBLY) {
        return;
    }
    // Unhiding happens before the "AssemblyOccurrences" element opens and before the visit of
    // displayed components; its status is not examined.
    UnhideComponentFeatures(model);
    ElementScope occurrences("AssemblyOccurrences");
    VisitContext visit;
    RunVisit(visit, nullptr,
             [&](ProAppData data) { return ProSolidDispCompVisit(model, DescribeOccurrence, nullptr, data); });
}
