/*
 * Answers the writer's questions to the session about models, model items, features and component
 * paths, as text or as a model handle. Failed calls give fixed fallbacks instead of errors, and
 * several also pass their status to CheckCommError. GetItemOwnerModel combines the variant feature
 * check with the shared variantModelOwners map, so items of a variant feature model are reported
 * under the model that holds it. Both path texts go through IdsText, which bounds the claimed
 * count by the table size.
 */
#include "writer/model_getters.h"

#include <fmt/format.h>

#include <algorithm>

#include "ProFeature.h"
#include "ProMdlData.h"
#include "ProModelitem.h"
#include "ProVariantfeat.h"
#include "core/status_check.h"
#include "core/text_helpers.h"
#include "writer/attribute_format.h"
#include "writer/enum_names.h"
#include "writer/writer_state.h"

namespace {

// Never reads past the table, whatever count the record claims.
std::string IdsText(const int (&componentIds)[PRO_MAX_ASSEM_LEVEL], int count)
{
    // Example: a count of -2 writes nothing and one above PRO_MAX_ASSEM_LEVEL stops at the table's
    // end; ids 3 and 7 give "3 7 ".
    int used = std::clamp(count, 0, static_cast<int>(PRO_MAX_ASSEM_LEVEL));
    fmt::memory_buffer text;
    for (int i = 0; i < used; ++i) {
        fmt::format_to(std::back_inserter(text), "{} ", componentIds[i]);
    }
    return fmt::to_string(text);
}

// The model of a variant feature model's own component path; null when the
// path or its model cannot be got.
ProMdl VariantFeaturePathModel(ProMdl variantFeatureModel)
{
    ProAsmcomppath path = {};
    if (ProMdlVariantfeatAsmcomppathGet(variantFeatureModel, &path) != PRO_TK_NO_ERROR) {
        return nullptr;
    }
    ProMdl model = nullptr;
    if (ProAsmcomppathMdlGet(&path, &model) != PRO_TK_NO_ERROR) {
        return nullptr;
    }
    return model;
}

}  // namespace

std::string GetModelId(ProMdl model)
{
    int id = -1;
    if (ProMdlIdGet(model, &id) != PRO_TK_NO_ERROR) {
        id = -1;
    }
    return IntText(id);
}

std::string GetModelName(ProMdl model)
{
    ProMdlName name = {};
    if (ProMdlMdlnameGet(model, name) != PRO_TK_NO_ERROR) {
        return {};
    }
    // Terminates the last slot so the conversion stops inside the buffer even when the name fills
    // it.
    name[PRO_MDLNAME_SIZE - 1] = 0;
    return WideToUtf8(name);
}

std::string GetModelType(ProMdl model)
{
    // -1 marks an unknown type and goes to ModelitemTypeName like any other value.
    ProMdlType type = -1;
    ProError status = ProMdlTypeGet(model, &type);
    CheckCommError(status, "ProMdlTypeGet");
    if (status != PRO_TK_NO_ERROR) {
        type = -1;
    }
    return ModelitemTypeName(type);
}

std::string GetModelitemName(const ProModelitem& item)
{
    ProName name = {};
    ProError status = ProModelitemNameGet(&item, name);
    CheckCommError(status, "ProModelitemNameGet");
    return status == PRO_TK_NO_ERROR ? WideNameToUtf8(name) : std::string();
}

std::string GetOwnerModelName(const ProModelitem& item)
{
    ProMdl owner = GetItemOwnerModel(item);
    return owner == nullptr ? std::string() : GetModelName(owner);
}

ProMdl GetItemOwnerModel(const ProModelitem& item)
{
    // Asked of the item's owner handle before anything else, because it decides whether the model
    // found below is remapped.
    bool inVariantFeatureModel = IsVariantFeatureModel(item.owner);
    ProMdl model = nullptr;
    if (ProModelitemMdlGet(&item, &model) != PRO_TK_NO_ERROR) {
        model = nullptr;
    }
    // Outside variant feature models the session's answer stands, null included.
    if (!inVariantFeatureModel) {
        return model;
    }
    if (model == nullptr) {
        // When the item's model cannot be got, the variant feature model's own component path
        // supplies one.
        model = VariantFeaturePathModel(item.owner);
    }
    if (model == nullptr) {
        return nullptr;
    }
    auto owner = variantModelOwners.find(model);
    // A model recorded by the product walk is replaced by its holder; an unrecorded one is
    // returned as found.
    return owner != variantModelOwners.end() ? owner->second : model;
}

bool IsVariantFeatureModel(ProMdl model)
{
    ProBoolean flag = PRO_B_FALSE;
    ProError status = ProMdlIsVariantfeatMdl(model, &flag);
    CheckCommError(status, "ProMdlIsVariantfeatMdl");
    // A failed call counts as not a variant feature model.
    return status == PRO_TK_NO_ERROR && flag == PRO_B_TRUE;
}

ProMdl GetComponentPathModel(ProMdl root, const ProIdpath& path)
{
    // A count outside 0 to PRO_MAX_ASSEM_LEVEL is refused before the session sees the ids.
    if (path.count < 0 || path.count > PRO_MAX_ASSEM_LEVEL) {
        return nullptr;
    }
    ProAsmcomppath componentPath = {};
    if (ProAsmcomppathInit(root, path.componentIds, path.count, &componentPath) != PRO_TK_NO_ERROR) {
        return nullptr;
    }
    ProMdl model = nullptr;
    if (ProAsmcomppathMdlGet(&componentPath, &model) != PRO_TK_NO_ERROR) {
        return nullptr;
    }
    return model;
}

std::string ComponentPathText(const ProAsmcomppath& path) { return IdsText(path.componentIds, path.count); }

std::string IdPathText(const ProIdpath& path) { return IdsText(path.componentIds, path.count); }

bool SameModelitem(const ProLayeritem& a, const ProLayeritem& b)
{
    return a.type == b.type && a.id == b.id && a.ownerKind == b.ownerKind;
}

bool ContainsItemId(std::span<const ProModelitem> items, int id)
{
    return std::any_of(items.begin(), items.end(), [id](const ProModelitem& item) { return item.id == id; });
}

std::string GetFeatureTypeName(const ProModelitem& feature)
{
    ProName typeName = {};
    ProError status = ProFeatureTypenameGet(&feature, typeName);
    CheckCommError(status, "ProFeatureTypenameGet");
    return status == PRO_TK_NO_ERROR ? WideNameToUtf8(typeName) : std::string();
}

std::string GetFeatureSubtype(const ProModelitem& feature)
{
    // The subtype is read into a path-sized buffer, unlike the name-sized type name.
    ProPath subtype = {};
    ProError status = ProFeatureSubtypeGet(&feature, subtype);
    CheckCommError(status, "ProFeatureSubtypeGet");
    return status == PRO_TK_NO_ERROR ? WidePathToUtf8(subtype) : std::string();
}
