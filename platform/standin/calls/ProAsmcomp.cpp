// Component features: their models, placement and bulk items; occurrences
// as assembly items; unexploding an assembly.
#include "ProAsmcomp.h"
#include "platform/standin/model/component_models.h"
#include "platform/standin/model/item_lookup.h"
#include "platform/standin/model/model_file.h"
#include "platform/standin/session/session.h"
#include "platform/standin/session/unicode.h"

namespace {

// Returns null unless the handle resolves to a feature of type PRO_FEAT_COMPONENT. Every call
// below therefore treats any other feature as bad input.
const FeatureData* ComponentOf(const ProAsmcomp* component)
{
    const FeatureData* data = standin::FeatureOf(component);
    return data != nullptr && data->typeNumber == PRO_FEAT_COMPONENT ? data : nullptr;
}

}  // namespace

ProError ProAsmcompMdlGet(const ProAsmcomp* component, ProMdl* model)
{
    STANDIN_CALL("ProAsmcompMdlGet");
    if (ComponentOf(component) == nullptr || model == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // The model is found from the owning assembly and the feature id. An unavailable model reports
    // not found rather than bad input.
    ProMdl found = standin::ComponentModel(component->owner, component->id);
    if (found == nullptr) {
        return PRO_TK_E_NOT_FOUND;
    }
    *model = found;
    return PRO_TK_NO_ERROR;
}

ProError ProAsmcompIsBulkitem(const ProAsmcomp* component, ProBoolean* isBulkItem)
{
    STANDIN_CALL("ProAsmcompIsBulkitem");
    const FeatureData* data = ComponentOf(component);
    if (data == nullptr || isBulkItem == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *isBulkItem = data->bulkItem ? PRO_B_TRUE : PRO_B_FALSE;
    return PRO_TK_NO_ERROR;
}

ProError ProAsmcompMdlMdlnameGet(const ProAsmcomp* component, ProMdlName name)
{
    STANDIN_CALL("ProAsmcompMdlMdlnameGet");
    const FeatureData* data = ComponentOf(component);
    if (data == nullptr || name == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // A stored model name is used first. When it is empty, a name is derived from the component's
    // file name, and when both are empty the call reports not found.
    std::u16string modelName = data->modelName;
    if (modelName.empty()) {
        modelName = standin::ModelNameFromFileName(data->componentFile);
    }
    if (modelName.empty()) {
        return PRO_TK_E_NOT_FOUND;
    }
    // The copy is bounded by PRO_MDLNAME_SIZE.
    standin::CopyWide(modelName, name, PRO_MDLNAME_SIZE);
    return PRO_TK_NO_ERROR;
}

ProError ProAsmcompIsPlaced(const ProAsmcomp* component, ProBoolean* placed)
{
    STANDIN_CALL("ProAsmcompIsPlaced");
    const FeatureData* data = ComponentOf(component);
    if (data == nullptr || placed == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *placed = data->placed ? PRO_B_TRUE : PRO_B_FALSE;
    return PRO_TK_NO_ERROR;
}

ProError ProAsmcompPositionGet(const ProAsmcomp* component, ProMatrix position)
{
    STANDIN_CALL("ProAsmcompPositionGet");
    const FeatureData* data = ComponentOf(component);
    if (data == nullptr || position == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // A component with no stored placement reports not found. Otherwise the 4×4 placement is
    // copied element by element into the caller's matrix.
    if (!data->hasPlacement) {
        return PRO_TK_E_NOT_FOUND;
    }
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            position[row][column] = data->placement[row][column];
        }
    }
    return PRO_TK_NO_ERROR;
}

ProError ProAsmcompAsmitemInit(ProMdl assembly, int id, int type, const ProWchar* name, const ProAsmcomppath* path,
                               ProAsmitem* item)
{
    STANDIN_CALL("ProAsmcompAsmitemInit");
    // path may be null. A path that is given must have a count from 0 to PRO_MAX_ASSEM_LEVEL.
    if (assembly == nullptr || item == nullptr ||
        (path != nullptr && (path->count < 0 || path->count > PRO_MAX_ASSEM_LEVEL))) {
        return PRO_TK_BAD_INPUTS;
    }
    *item = {};
    item->type = type;
    item->id = id;
    item->owner = assembly;
    if (name != nullptr) {
        standin::CopyWide(name, item->name, PRO_NAME_SIZE);
    }
    if (path != nullptr) {
        item->path = *path;
    } else {
        // Without a path, the item gets an empty path rooted at the assembly itself.
        item->path.owner = assembly;
    }
    return PRO_TK_NO_ERROR;
}

ProError ProAssemblyUnexplode(ProMdl assembly)
{
    STANDIN_CALL("ProAssemblyUnexplode");
    if (assembly == nullptr || assembly->type != PRO_MDL_ASSEMBLY) {
        return PRO_TK_BAD_INPUTS;
    }
    // Only the exploded flag changes here. ProAsmcomppathTrfGet reads this flag to decide whether
    // explode-state placements apply. The journal line records the call with the assembly's name.
    assembly->exploded = false;
    standin::Session::Get().Journal("ProAssemblyUnexplode " + standin::Utf16ToUtf8(assembly->name));
    return PRO_TK_NO_ERROR;
}

ProError ProAssemblyExplode(ProMdl assembly)
{
    STANDIN_CALL("ProAssemblyExplode");
    if (assembly == nullptr || assembly->type != PRO_MDL_ASSEMBLY) {
        return PRO_TK_BAD_INPUTS;
    }
    // Once the flag is set, ProAsmcomppathTrfGet returns the active explode state's placement for
    // each component that state moves.
    assembly->exploded = true;
    standin::Session::Get().Journal("ProAssemblyExplode " + standin::Utf16ToUtf8(assembly->name));
    return PRO_TK_NO_ERROR;
}
