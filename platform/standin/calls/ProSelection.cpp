// Selections, and the references and surface collections that give them.
#include "ProSelection.h"
#include "platform/standin/calls/arrays.h"
#include "platform/standin/calls/selections.h"
#include "platform/standin/model/component_models.h"
#include "platform/standin/session/session.h"

namespace standin {

ProSelection NewSelection(ProMdl base, const SelectionData& data)
{
    auto* selection = new ProSelectionObject;
    // An empty modelFile means the item belongs to the base model; otherwise the model is found
    // through ModelBesides and may come back null.
    ProMdl owner = data.modelFile.empty() ? base : ModelBesides(base, data.modelFile);
    // The item is marked present only when the owner resolved, so a selection whose model is
    // missing makes ProSelectionModelitemGet report not found.
    selection->hasItem = data.hasItem && owner != nullptr;
    selection->item = {data.type, data.id, owner};
    selection->hasPath = data.hasPath;
    if (data.hasPath) {
        const PathData& path = data.path;
        // The path root falls back to the item's owner when no root file is named.
        selection->path.owner = path.rootFile.empty() ? owner : ModelBesides(base, path.rootFile);
        // The count comes from the stored ids, and each id is copied into the fixed componentIds
        // array.
        selection->path.count = static_cast<int>(path.componentIds.size());
        for (int i = 0; i < selection->path.count; ++i) {
            selection->path.componentIds[i] = path.componentIds[i];
        }
    }
    return selection;
}

ProSelection* NewSelectionArray(ProMdl base, const std::vector<SelectionData>& selections)
{
    std::vector<ProSelection> handles;
    for (const auto& data : selections) {
        handles.push_back(NewSelection(base, data));
    }
    // Each selection is allocated on its own; ProSelectionarrayFree deletes every element before
    // freeing the array.
    return static_cast<ProSelection*>(NewArray(handles));
}

}  // namespace standin

ProError ProSelectionModelitemGet(ProSelection selection, ProModelitem* item)
{
    STANDIN_CALL("ProSelectionModelitemGet");
    if (selection == nullptr || item == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // A selection without an item gives PRO_TK_E_NOT_FOUND, distinct from the bad-input case
    // above.
    if (!selection->hasItem) {
        return PRO_TK_E_NOT_FOUND;
    }
    *item = selection->item;
    return PRO_TK_NO_ERROR;
}

ProError ProSelectionAsmcomppathGet(ProSelection selection, ProAsmcomppath* path)
{
    STANDIN_CALL("ProSelectionAsmcomppathGet");
    if (selection == nullptr || path == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    if (!selection->hasPath) {
        return PRO_TK_E_NOT_FOUND;
    }
    *path = selection->path;
    return PRO_TK_NO_ERROR;
}

ProError ProSelectionFree(ProSelection* selection)
{
    return standin::ReleaseCall("ProSelectionFree", STANDIN_SITE, selection, [](ProSelection record) {
        delete record;
        return true;
    });
}

ProError ProSelectionarrayFree(ProSelection* selections)
{
    return standin::ReleaseCall("ProSelectionarrayFree", STANDIN_SITE, &selections, [](ProSelection* array) {
        int count = standin::ArrayCount(array);
        for (int i = 0; i < count; ++i) {
            delete array[i];
        }
        // A negative count from ArrayCount reports failure after the loop has done nothing.
        return count >= 0 && standin::FreeArray(array);
    });
}

ProError ProReferenceToSelection(ProReference reference, ProSelection* selection)
{
    STANDIN_CALL("ProReferenceToSelection");
    if (reference == nullptr || selection == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *selection = standin::NewSelection(reference->base, reference->selection);
    return PRO_TK_NO_ERROR;
}

ProError ProSrfcollectionRegenerate(ProCollection collection, ProSelection** selections, int* count)
{
    STANDIN_CALL("ProSrfcollectionRegenerate");
    if (collection == nullptr || selections == nullptr || count == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *selections = standin::NewSelectionArray(collection->base, collection->surfaces);
    *count = collection->count >= 0 ? collection->count : static_cast<int>(collection->surfaces.size());
    return PRO_TK_NO_ERROR;
}
