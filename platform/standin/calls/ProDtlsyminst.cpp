// Detail symbols: the visits of symbol instances and surface finishes, their
// instance data with its variable texts, leaders and plane, and the
// references of surface finishes.
#include <memory>

#include "ProDtlsyminst.h"
#include "ProString.h"
#include "platform/standin/calls/annotation_objects.h"
#include "platform/standin/calls/arrays.h"
#include "platform/standin/calls/selections.h"
#include "platform/standin/calls/toolkit_strings.h"
#include "platform/standin/calls/visits.h"
#include "platform/standin/model/item_lookup.h"
#include "platform/standin/session/session.h"

// A variable text's prompt and value, copied from the symbol data. ProDtlvartextDataGet makes new
// toolkit strings from them on each call.
struct ProDtlvartextObject {
    std::u16string prompt;
    std::u16string value;
};

// One leader: its attachment type and a selection that belongs to the enclosing data object, not
// to the caller.
struct ProDtlattachObject {
    int type = 0;
    ProSelection selection = nullptr;
};

// The data owns the variable texts and leaders it hands out, and the
// leaders' selections.
struct ProDtlsyminstdataObject {
    ProMdl owner = nullptr;
    int planeId = 0;  // 0: no plane
    // Each object sits behind its own unique_ptr, so the raw handles that HandleArray gives out
    // stay pointing at live objects until the data is deleted.
    std::vector<std::unique_ptr<ProDtlvartextObject>> variableTexts;
    std::vector<std::unique_ptr<ProDtlattachObject>> leaders;

    // Deletes each leader's selection, while the leader and text objects go with their
    // unique_ptrs. A selection handed out by ProDtlattachGet is therefore invalid once
    // ProDtlsyminstdataFree has run.
    ~ProDtlsyminstdataObject()
    {
        for (auto& leader : leaders) {
            delete leader->selection;
        }
    }
};

namespace {

// Shared by the instance and surface finish getters. type must match the handle's own type, so a
// surface finish passed to ProDtlsyminstDataGet is refused as bad input.
ProError NewData(const ProModelitem* item, int type, ProDtlsyminstdata* data)
{
    const AnnotationData* annotation =
        item == nullptr || item->type != type ? nullptr : standin::AnnotationOf(item);
    if (annotation == nullptr || data == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // An annotation of the right type that has no symbol data reports not found, and data is left
    // unwritten.
    if (!annotation->hasSymbol) {
        return PRO_TK_E_NOT_FOUND;
    }
    const SymbolData& symbol = annotation->symbol;
    auto* made = new ProDtlsyminstdataObject;
    made->owner = item->owner;
    // A plane id is kept only when the symbol says it has a plane, so that 0 remains the marker
    // tested by ProDtlsyminstdataPlaneGet.
    made->planeId = symbol.hasPlane ? symbol.planeId : 0;
    for (const auto& text : symbol.variableTexts) {
        // text[0] becomes the prompt and text[1] the value, following the member order of
        // ProDtlvartextObject.
        made->variableTexts.push_back(std::make_unique<ProDtlvartextObject>(ProDtlvartextObject{text[0], text[1]}));
    }
    for (const auto& leader : symbol.leaders) {
        // Each leader gets a new selection in the item's model, and the data object owns that
        // selection.
        made->leaders.push_back(std::make_unique<ProDtlattachObject>(
            ProDtlattachObject{leader.attachType, standin::NewSelection(item->owner, leader.selection)}));
    }
    *data = made;
    return PRO_TK_NO_ERROR;
}

// A new toolkit array of the handles the data owns.
template <typename Handle, typename Owned>
Handle* HandleArray(const std::vector<std::unique_ptr<Owned>>& owned)
{
    // The array holds only pointers to objects that the data still owns; nothing is copied.
    std::vector<Handle> handles;
    for (const auto& item : owned) {
        handles.push_back(item.get());
    }
    return static_cast<Handle*>(standin::NewArray(handles));
}

}  // namespace

ProError ProSolidDtlsyminstVisit(ProMdl solid, ProDtlsyminstVisitAction action, ProDtlsyminstFilterAction filter,
                                 ProAppData data)
{
    STANDIN_CALL("ProSolidDtlsyminstVisit");
    if (solid == nullptr || action == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    return standin::VisitRecords(standin::AnnotationsOfType(solid, PRO_SYMBOL_INSTANCE), filter, action, data);
}

ProError ProSolidSurffinishVisit(ProMdl solid, ProSurffinishVisitAction action, ProSurffinishFilterAction filter,
                                 ProAppData data)
{
    STANDIN_CALL("ProSolidSurffinishVisit");
    if (solid == nullptr || action == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    return standin::VisitRecords(standin::AnnotationsOfType(solid, PRO_SURF_FIN), filter, action, data);
}

// The int argument is ignored.
ProError ProDtlsyminstDataGet(const ProDtlsyminst* instance, int, ProDtlsyminstdata* data)
{
    STANDIN_CALL("ProDtlsyminstDataGet");
    return NewData(instance, PRO_SYMBOL_INSTANCE, data);
}

// The int argument is ignored, and the handle must be typed PRO_SURF_FIN.
ProError ProSurffinishDataGet(const ProSurfFinish* finish, int, ProDtlsyminstdata* data)
{
    STANDIN_CALL("ProSurffinishDataGet");
    return NewData(finish, PRO_SURF_FIN, data);
}

ProError ProDtlsyminstdataFree(ProDtlsyminstdata data)
{
    // Deleting the data runs its destructor, which frees the leaders' selections; the texts and
    // leaders go with it.
    return standin::ReleaseCall("ProDtlsyminstdataFree", STANDIN_SITE, &data, [](ProDtlsyminstdata held) {
        delete held;
        return true;
    });
}

ProError ProDtlsyminstdataVartextsCollect(ProDtlsyminstdata data, ProDtlvartext** vartexts)
{
    STANDIN_CALL("ProDtlsyminstdataVartextsCollect");
    if (data == nullptr || vartexts == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *vartexts = HandleArray<ProDtlvartext>(data->variableTexts);
    return PRO_TK_NO_ERROR;
}

ProError ProDtlvartextDataGet(ProDtlvartext vartext, ProWchar** prompt, ProWchar** value)
{
    STANDIN_CALL("ProDtlvartextDataGet");
    if (vartext == nullptr || prompt == nullptr || value == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *prompt = standin::NewToolkitString(std::u16string_view(vartext->prompt));
    *value = standin::NewToolkitString(std::u16string_view(vartext->value));
    return PRO_TK_NO_ERROR;
}

ProError ProDtlsyminstdataLeadersCollect(ProDtlsyminstdata data, ProDtlattach** leaders)
{
    STANDIN_CALL("ProDtlsyminstdataLeadersCollect");
    if (data == nullptr || leaders == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *leaders = HandleArray<ProDtlattach>(data->leaders);
    return PRO_TK_NO_ERROR;
}

ProError ProDtlattachGet(ProDtlattach attachment, int* type, void** view, ProPoint3d location,
                         ProSelection* selection)
{
    STANDIN_CALL("ProDtlattachGet");
    // Only attachment, type and selection are required; view and location are optional.
    if (attachment == nullptr || type == nullptr || selection == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *type = attachment->type;
    if (view != nullptr) {
        *view = nullptr;
    }
    // No leader position or view is kept, so location is zeroed and view is set to null whenever
    // they are given.
    if (location != nullptr) {
        location[0] = location[1] = location[2] = 0.0;
    }
    *selection = attachment->selection;
    return PRO_TK_NO_ERROR;
}

ProError ProDtlsyminstdataPlaneGet(ProDtlsyminstdata data, ProAnnotationPlane* plane)
{
    STANDIN_CALL("ProDtlsyminstdataPlaneGet");
    if (data == nullptr || plane == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // A plane id of 0 was stored when the symbol had no plane, and it is reported as not found.
    if (data->planeId == 0) {
        return PRO_TK_E_NOT_FOUND;
    }
    *plane = {standin::ITEM_TYPE_ANNOTATION_PLANE, data->planeId, data->owner};
    return PRO_TK_NO_ERROR;
}

ProError ProSurffinishReferencesGet(const ProSurfFinish* finish, ProSelection** selections)
{
    STANDIN_CALL("ProSurffinishReferencesGet");
    const AnnotationData* annotation =
        finish == nullptr || finish->type != PRO_SURF_FIN ? nullptr : standin::AnnotationOf(finish);
    if (annotation == nullptr || selections == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *selections = standin::NewSelectionArray(finish->owner, annotation->surfaceFinishReferences);
    return PRO_TK_NO_ERROR;
}
