// Component paths, the models they lead to, where their components sit and
// the quilts and curves they display.
#include "ProAsmcomppath.h"
#include "platform/standin/calls/visits.h"
#include "platform/standin/model/component_models.h"
#include "platform/standin/model/geomitems.h"
#include "platform/standin/model/item_lookup.h"
#include "platform/standin/session/session.h"

ProError ProAsmcomppathInit(ProMdl root, const int* componentIds, int count, ProAsmcomppath* path)
{
    STANDIN_CALL("ProAsmcomppathInit");
    // componentIds may be null only when count is 0.
    if (root == nullptr || path == nullptr || count < 0 || count > PRO_MAX_ASSEM_LEVEL ||
        (count > 0 && componentIds == nullptr)) {
        return PRO_TK_BAD_INPUTS;
    }
    standin::SetComponentPath(*path, root, componentIds, count);
    return PRO_TK_NO_ERROR;
}

ProError ProAsmcomppathMdlGet(const ProAsmcomppath* path, ProMdl* model)
{
    STANDIN_CALL("ProAsmcomppathMdlGet");
    if (path == nullptr || model == nullptr || path->owner == nullptr || path->count < 0 ||
        path->count > PRO_MAX_ASSEM_LEVEL) {
        return PRO_TK_BAD_INPUTS;
    }
    // The model is reached by walking from the root through each component id. Null means some
    // step could not be followed.
    ProMdl found = standin::PathModel(path->owner, path->componentIds, path->count);
    if (found == nullptr) {
        return PRO_TK_E_NOT_FOUND;
    }
    *model = found;
    return PRO_TK_NO_ERROR;
}

namespace {

// a · b.
Matrix4 Matrix4Product(const Matrix4& a, const Matrix4& b)
{
    // The product starts at zero because each entry accumulates four terms.
    Matrix4 product = {};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            for (int k = 0; k < 4; ++k) {
                product[row][column] += a[row][k] * b[k][column];
            }
        }
    }
    return product;
}

// Where the active explode state puts the path's component, when the
// assembly is exploded and the state moves it.
const Matrix4* ExplodedPlacement(const ProAsmcomppath& path)
{
    ProMdl root = path.owner;
    // Each early null means no exploded placement applies: the root is not exploded, no explode
    // state has the active id, the state has no index entry, or the state does not move this path.
    if (!root->exploded) {
        return nullptr;
    }
    const ExplodeStateData* state = standin::FindExplodeState(root, root->activeExplodeStateId);
    if (state == nullptr) {
        return nullptr;
    }
    auto moved = root->indexes.explodedComponents.find(state);
    if (moved == root->indexes.explodedComponents.end()) {
        return nullptr;
    }
    // Moved components are indexed first by state and then by the key built from the path's ids
    // and count.
    const ExplodedComponentData* component = moved->second.Find(standin::PathKey(path.componentIds, path.count));
    return component == nullptr ? nullptr : &component->exploded;
}

}  // namespace

ProError ProAsmcomppathTrfGet(const ProAsmcomppath* path, ProBoolean bottomUp, ProMatrix transformation)
{
    STANDIN_CALL("ProAsmcomppathTrfGet");
    // The stand-in gives only the component-to-root direction.
    if (path == nullptr || transformation == nullptr || path->owner == nullptr || path->count < 0 ||
        path->count > PRO_MAX_ASSEM_LEVEL || bottomUp != PRO_B_TRUE) {
        // Any bottomUp value other than PRO_B_TRUE is rejected as bad input.
        return PRO_TK_BAD_INPUTS;
    }
    // Starting from the identity means a count of 0, which is the root itself, yields the
    // identity.
    Matrix4 total = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
    if (const Matrix4* exploded = ExplodedPlacement(*path)) {
        // An exploded placement replaces the whole chain of placements; it is not combined with
        // it.
        total = *exploded;
    } else {
        // Row vectors: a point of the component goes through its own
        // placement first, then through those of the assemblies above it.
        ProMdl model = path->owner;
        for (int level = 0; level < path->count; ++level) {
            const FeatureData* component = standin::FindFeature(model, path->componentIds[level]);
            if (component == nullptr || !component->hasPlacement) {
                return PRO_TK_E_NOT_FOUND;
            }
            // Each level's placement is multiplied onto the left of the running total. For a
            // two-level path the result is P1·P0, so a point p maps to p·P1·P0.
            total = Matrix4Product(component->placement, total);
            // The walk descends into the component's model for the next level. A null model fails
            // only while levels remain, because the last component's own model is never used.
            model = standin::ComponentModel(model, path->componentIds[level]);
            if (model == nullptr && level + 1 < path->count) {
                return PRO_TK_E_NOT_FOUND;
            }
        }
    }
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            transformation[row][column] = total[row][column];
        }
    }
    return PRO_TK_NO_ERROR;
}

namespace {

// The occurrence at the end of `path` shows a component of `model`.
bool IsOccurrenceOf(const ProAsmcomppath* path, ProMdl model)
{
    // Besides checking the bounds, the path must end at exactly the given model.
    return path != nullptr && model != nullptr && path->owner != nullptr && path->count >= 0 &&
           path->count <= PRO_MAX_ASSEM_LEVEL &&
           standin::PathModel(path->owner, path->componentIds, path->count) == model;
}

// What the path's root lists for the occurrence, or null when it lists nothing.
const DisplayedEntitiesData* ListedDisplay(const ProAsmcomppath& path)
{
    // The displayed entities are looked up in the root's index, keyed by the path's ids and count.
    return path.owner->indexes.displayedEntities.Find(standin::PathKey(path.componentIds, path.count));
}

// Handles of the items with the listed ids, in that order, or of all the
// items when nothing is listed; false when an id names none of them.
template <typename Handle, typename Item>
bool DisplayedHandles(std::vector<Item>& items, const standin::ItemIndex<Item>& index,
                      const std::vector<int>* listedIds, std::vector<Handle>& handles)
{
    // With no listing, every item of the model is handed out in stored order.
    if (listedIds == nullptr) {
        for (Item& item : items) {
            handles.push_back(standin::HandleOf<Handle>(&item));
        }
        return true;
    }
    // Listed ids are handed out in listed order. A single unknown id fails the whole call.
    for (int id : *listedIds) {
        Item* item = index.Find(id);
        if (item == nullptr) {
            return false;
        }
        handles.push_back(standin::HandleOf<Handle>(item));
    }
    return true;
}

template <typename Handle, typename Item, typename Filter, typename Action>
ProError VisitDisplayed(const ProAsmcomppath* path, ProMdl model, std::vector<Item> ProMdlObject::*items,
                        standin::ItemIndex<Item> ItemIndexes::*index, std::vector<int> DisplayedEntitiesData::*ids,
                        Filter filter, Action action, ProAppData data)
{
    // model must be the model at the end of path, and an action is required; the filter may be
    // anything VisitHandles accepts.
    if (!IsOccurrenceOf(path, model) || action == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    const DisplayedEntitiesData* listed = ListedDisplay(*path);
    std::vector<Handle> handles;
    // The member pointer picks either the quilt id list or the curve id list from the listing.
    const std::vector<int>* listedIds = listed == nullptr ? nullptr : &(listed->*ids);
    if (!DisplayedHandles(model->*items, model->indexes.*index, listedIds, handles)) {
        return PRO_TK_E_NOT_FOUND;
    }
    // All handles are gathered before any action runs, so an unknown listed id reports not found
    // without any item having been visited.
    return standin::VisitHandles(handles, filter, action, data);
}

}  // namespace

ProError ProAsmcomppathDispQuiltVisit(const ProAsmcomppath* path, ProMdl model, ProQuiltFilterAction filter,
                                      ProQuiltVisitAction action, ProAppData data)
{
    STANDIN_CALL("ProAsmcomppathDispQuiltVisit");
    // This is the quilt instance: the model's quilts, the quilt index and the listed quilt ids.
    return VisitDisplayed<ProQuilt>(path, model, &ProMdlObject::quilts, &ItemIndexes::quilts,
                                    &DisplayedEntitiesData::quiltIds, filter, action, data);
}

ProError ProAsmcomppathDispCurveVisit(const ProAsmcomppath* path, ProMdl model, ProCurveFilterAction filter,
                                      ProCurveVisitAction action, ProAppData data)
{
    STANDIN_CALL("ProAsmcomppathDispCurveVisit");
    // This is the curve instance: the model's curves, the curve index and the listed curve ids.
    return VisitDisplayed<ProCurve>(path, model, &ProMdlObject::curves, &ItemIndexes::curves,
                                    &DisplayedEntitiesData::curveIds, filter, action, data);
}
