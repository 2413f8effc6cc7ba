/*
 * Writes the positions of an explode state's components twice, first with the assembly unexploded
 * and then exploded, each set under its own child of "ExplodeState". The first activation only
 * tests the state. The inner block closes the unexploded element and restores currentParent before
 * the exploded one opens.
 */
#include "writer/explode_states.h"

#include <tinyxml.h>

#include "ProAsmcomp.h"
#include "ProAsmcomppath.h"
#include "core/log_channel.h"
#include "core/status_check.h"
#include "core/text_helpers.h"
#include "core/toolkit_array.h"
#include "writer/attribute_format.h"
#include "writer/element_scope.h"
#include "writer/model_getters.h"

namespace {

// "compSize" and one "CompPath" per component, onto currentParent, as the
// assembly now shows them.
void WriteExplodedComponents(const ProExpldstate& explodeState)
{
    ToolkitArray<ProAsmcomppath> paths;
    // compSize goes onto currentParent, which is the enclosing unexploded or exploded element.
    paths.Fill(ProExpldstateExplodedcomponentsGet(&explodeState, paths.Out()));
    int count = paths.Size();
    currentParent->SetAttribute("compSize", count);
    for (int i = 0; i < count; ++i) {
        ElementScope element("CompPath");
        element->SetAttribute("compPath", ComponentPathText(paths[i]));
        ProMatrix transformation = {};
        // A path whose transformation cannot be read still gets a "CompPath", just without a
        // transformation attribute.
        if (ProAsmcomppathTrfGet(&paths[i], PRO_B_TRUE, transformation) == PRO_TK_NO_ERROR) {
            WriteMatrixAttribute("transformation", transformation);
        }
    }
}

}  // namespace

void WriteExplodeState(ProMdl model, const ProExpldstate& explodeState)
{
    ProName name = {};
    ProError status = ProExpldstateNameGet(&explodeState, name);
    CheckCommError(status, "ProExpldstateNameGet");
    // The last character is set to 0, so the name stays terminated whether the read fills the
    // buffer or fails.
    name[PRO_NAME_SIZE - 1] = 0;
    std::string nameText = status == PRO_TK_NO_ERROR ? WideNameToUtf8(name) : std::string();
    if (ProExpldstateActivate(model, &explodeState) != PRO_TK_NO_ERROR) {
        LogWarning("Ignored bogus explode on combinedState {}", nameText);
        return;
    }
    ElementScope element("ExplodeState");
    element->SetAttribute("name", nameText);
    {
        ElementScope unexploded("ProAssemblyUnexplode");
        CheckCommError(ProAssemblyUnexplode(model), "ProAssemblyUnexplode");
        WriteExplodedComponents(explodeState);
    }
    ElementScope exploded("ProAssemblyExplode");
    // The state is activated again after unexploding and before exploding.
    CheckCommError(ProExpldstateActivate(model, &explodeState), "ProExpldstateActivate");
    CheckCommError(ProAssemblyExplode(model), "ProAssemblyExplode");
    WriteExplodedComponents(explodeState);
}
