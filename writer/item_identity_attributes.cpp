/*
 * Writes the attributes that identify a model item onto the element in currentParent: name, id,
 * type and owner model, plus feature type and subtype for features. The hidden variant appends
 * "isModelitemHidden", counting a failed query as not hidden.
 */
#include "writer/item_identity_attributes.h"

#include <tinyxml.h>

#include "ProModelitem.h"
#include "writer/attribute_format.h"
#include "writer/enum_names.h"
#include "writer/model_getters.h"
#include "writer/writer_state.h"

namespace {

// Datum reference frame features have no subtype worth asking for.
constexpr const char* kDatumReferenceFrames = "Datum Reference Frames";

}  // namespace

void WriteModelitemAttributes(const ProModelitem& item)
{
    TiXmlElement* element = currentParent;
    element->SetAttribute("name", GetModelitemName(item));
    element->SetAttribute("id", item.id);
    element->SetAttribute("type", ModelitemTypeName(item.type));
    // Resolved through GetItemOwnerModel, so an item of a variant feature model reports the model
    // recorded as holding it.
    ProMdl owner = GetItemOwnerModel(item);
    element->SetAttribute("ownerName", GetModelName(owner));
    element->SetAttribute("ownerId", GetModelId(owner));
    element->SetAttribute("ownerType", GetModelType(owner));
    if (item.type == PRO_FEATURE) {
        std::string featureType = GetFeatureTypeName(item);
        element->SetAttribute("featureType", featureType);
        // Datum reference frames get an empty subtype without the session being asked for one.
        element->SetAttribute("featureSubType", featureType == kDatumReferenceFrames ? std::string()
                                                                                      : GetFeatureSubtype(item));
    }
}

void WriteModelitemAttributesWithHidden(const ProModelitem& item)
{
    WriteModelitemAttributes(item);
    ProBoolean hidden = PRO_B_FALSE;
    if (ProModelitemIsHidden(&item, &hidden) != PRO_TK_NO_ERROR) {
        hidden = PRO_B_FALSE;
    }
    currentParent->SetAttribute("isModelitemHidden", BoolText(hidden));
}
