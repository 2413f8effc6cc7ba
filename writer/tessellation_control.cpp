/*
 * Turns the translation options into the session's tessellation settings. It also wraps the two
 * toolkit objects of a tessellation call, so each is freed when its holder ends.
 */
#include "writer/tessellation_control.h"

#include <cassert>

#include "core/translation_options.h"
#include "writer/writer_state.h"

double ChordHeightInModelUnits()
{
    // Every scale the unit table gives is above 0; the start value is 1.
    assert(metresPerModelUnit > 0.0);
    // For example, 0.5 mm in a millimetre model (0.001 m per unit) gives 0.5 * 0.001 / 0.001 = 0.5
    // units.
    return translationOptions.meshChordHeightInMm * 0.001 / metresPerModelUnit;
}

double AngleControl() { return translationOptions.meshAngleControl; }

TessellationInput::TessellationInput()
{
    allocStatus_ = ProSurfacetessellationinputAlloc(&input_);
    if (allocStatus_ != PRO_TK_NO_ERROR) {
        // After a failed allocation the handle is nulled, so the destructor frees nothing and the
        // settings are never applied; callers check AllocStatus.
        input_ = nullptr;
        return;
    }
    ProSurfacetessellationinputChordheightSet(input_, ChordHeightInModelUnits());
    ProSurfacetessellationinputAnglecontrolSet(input_, AngleControl());
}

TessellationInput::~TessellationInput()
{
    if (input_ != nullptr) {
        ProSurfacetessellationinputFree(input_);
    }
}

HeldTessellation::~HeldTessellation()
{
    if (tessellation_ != nullptr) {
        ProTessellationFree(&tessellation_);
    }
}

ProError HeldTessellation::Keep(ProError status)
{
    if (status != PRO_TK_NO_ERROR) {
        // A failed call may leave a value in the handle; nulling it keeps the destructor from
        // freeing that value.
        tessellation_ = nullptr;
    }
    return status;
}
