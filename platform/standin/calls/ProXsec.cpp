// Cross sections: finding them, their planes and their flip.
#include "ProXsec.h"
#include "platform/standin/model/geomitems.h"
#include "platform/standin/model/item_lookup.h"
#include "platform/standin/session/session.h"

namespace {

const CrossSectionData* SectionOf(const ProXsec* xsec)
{
    // A null handle yields null here, so every caller reports a null handle as PRO_TK_BAD_INPUTS,
    // the same as a handle whose section is unknown.
    return xsec == nullptr ? nullptr : standin::FindCrossSection(xsec->owner, xsec->id);
}

}  // namespace

ProError ProXsecGet(ProMdl owner, int id, ProXsec* xsec)
{
    STANDIN_CALL("ProXsecGet");
    if (owner == nullptr || xsec == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // The handle is filled only after the section is found, so an unknown id leaves *xsec
    // untouched.
    if (standin::FindCrossSection(owner, id) == nullptr) {
        return PRO_TK_E_NOT_FOUND;
    }
    *xsec = {owner, id};
    return PRO_TK_NO_ERROR;
}

ProError ProXsecPlaneGet(const ProXsec* xsec, ProSurface* plane)
{
    STANDIN_CALL("ProXsecPlaneGet");
    const CrossSectionData* section = SectionOf(xsec);
    if (section == nullptr || plane == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // A plane surface id of 0 marks a section with no plane, and that is reported as not
    // implemented rather than not found.
    if (section->planeSurfaceId == 0) {
        return PRO_TK_NOT_IMPLEMENTED;
    }
    *plane = standin::HandleOf<ProSurface>(standin::FindSurface(xsec->owner, section->planeSurfaceId));
    return PRO_TK_NO_ERROR;
}

ProError ProXsecFlipGet(const ProXsec* xsec, int* flip)
{
    STANDIN_CALL("ProXsecFlipGet");
    const CrossSectionData* section = SectionOf(xsec);
    if (section == nullptr || flip == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // A section with no stored flip answers PRO_TK_GENERAL_ERROR and leaves *flip unchanged.
    if (!section->hasFlip) {
        return PRO_TK_GENERAL_ERROR;
    }
    *flip = section->flip;
    return PRO_TK_NO_ERROR;
}
