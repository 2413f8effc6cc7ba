// The writer's process-wide state, all in one place. Each item lives for the
// whole run; the writers that own an item say when it is filled. Every new
// item gets its start value both where it is defined and in
// ResetWriterState.
#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ProLayer.h"
#include "ProTypes.h"
#include "writer/annotations/item_key.h"

class TiXmlElement;

// The element under which the element now being written will be linked.
extern TiXmlElement* currentParent;

extern ProMdl topModel;
extern bool isTopComponent;
extern bool cosmeticTextWritten;
extern ProModelitem defaultCombinedState;
extern double metresPerModelUnit;
extern std::vector<ProMdl> describedModels;
extern std::vector<ProMdl> placedModels;
extern std::unordered_map<ProMdl, ProMdl> variantModelOwners;
extern std::unordered_map<ProMdl, ProMdl> variantFeatureModels;
extern std::set<std::string> modelsShownInViews;
extern std::unordered_map<int, ProMdl> simpRepPartOwners;
extern std::vector<ProModelitem> collectedGeomitems;
extern std::vector<ProModelitem> writtenSuppGeomItems;
extern std::vector<ProModelitem> writtenSuppGeomFeatures;
extern std::vector<ProModelitem> layerStateVisibleItems;
// (label text, set-datum-tag item)
extern std::vector<std::pair<std::string, ProModelitem>> setDatumTagLabels;
extern bool commonNameParameterSeen;
extern int lastActivatedStateId;
extern int gtolEnvelopeLineNumber;
extern bool featureInfoWritten;
// Whether a text that XML cannot carry was reported; once per run.
extern bool unfitTextReported;

extern const char* const datumElementNames[3];

// Combined states and annotations.
// For every annotation some combined state shows: the state its graphics are
// collected in.
extern std::map<ItemKey, ProModelitem> combinedStateAnnotations;
// The items the annotation being written refers to.
extern std::set<ReferencedItem> visitedItemKeys;

// Layer states.
// The items of each layer as first read, by ModelitemKeyText of the layer.
extern std::map<std::string, std::vector<ProLayeritem>> layerItemsCache;
// The items the layer state being written hides.
extern std::vector<ProLayeritem> layerStateHiddenItems;

// Puts every item above back to its start value, as before a run.
void ResetWriterState();
