// Finding a model's items by type and id, whatever area they belong to: one
// table in item_lookup.cpp names the list of a model that holds each type.
#pragma once

#include <string>
#include <vector>

#include "platform/standin/model/model_data.h"

namespace standin {

// The model items of one of `owner`'s lists, as the toolkit hands them out.
template <typename Item>
std::vector<ProModelitem> ModelItems(ProMdl owner, const std::vector<Item>& items, int type)
{
    std::vector<ProModelitem> records;
    for (const Item& item : items) {
        records.push_back({type, item.id, owner});
    }
    return records;
}

// The item of `owner` with that type and id, or null.
ItemData* FindItem(ProMdl owner, int type, int id);

// The item a model item names, or null when it is null or names none.
ItemData* ItemOf(const ProModelitem* item);

// The geometry item of `owner` with that type and id, or null.
GeomitemData* FindGeomitem(ProMdl owner, int type, int id);

// True when the type and id name `model` itself as a model item.
bool IsModelItself(ProMdl model, int type, int id);

FeatureData* FindFeature(ProMdl owner, int id);

// The feature a model item names, or null when it names none.
FeatureData* FeatureOf(const ProModelitem* item);

// Also the surfaces of the model's quilts.
SurfaceData* FindSurface(ProMdl owner, int id);

QuiltData* FindQuilt(ProMdl owner, int id);
LayerData* FindLayer(ProMdl owner, int id);
BodyData* FindBody(ProMdl owner, int id);
CableData* FindCable(ProMdl owner, int id);

SimprepData* FindSimprep(ProMdl owner, int id);

CombinedStateData* FindCombinedState(ProMdl owner, int id);

CrossSectionData* FindCrossSection(ProMdl owner, int id);

ExplodeStateData* FindExplodeState(ProMdl owner, int id);

LayerStateData* FindLayerState(ProMdl owner, int id);

// The combined state a model item names, or null when it names none.
CombinedStateData* CombinedStateOf(const ProModelitem* item);

// The annotation of `owner` with that item type and id, or null.
AnnotationData* FindAnnotation(ProMdl owner, int type, int id);
AnnotationData* AnnotationOf(const ProModelitem* item);

// The annotation whose element has that id, or null.
AnnotationData* FindAnnotationOfElement(ProMdl owner, int elementId);

// The parameter of that name in one of `owner`'s lists of parameters, or null.
const ParameterData* FindParameter(ProMdl owner, const std::vector<ParameterData>& parameters,
                                   const std::u16string& name);

}  // namespace standin
