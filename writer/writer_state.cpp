/*
 * Defines the writer's shared state with its start values. ResetWriterState puts each value back
 * to the same start value, so a second run begins as the first did.
 */
#include "writer/writer_state.h"

TiXmlElement* currentParent = nullptr;

ProMdl topModel = nullptr;
bool isTopComponent = false;
bool cosmeticTextWritten = false;
ProModelitem defaultCombinedState = {0, 0, nullptr};
// 1.0 leaves lengths unscaled until WriteUnits sets the model's unit scale.
double metresPerModelUnit = 1.0;
std::vector<ProMdl> describedModels;
std::vector<ProMdl> placedModels;
std::unordered_map<ProMdl, ProMdl> variantModelOwners;
std::unordered_map<ProMdl, ProMdl> variantFeatureModels;
std::set<std::string> modelsShownInViews;
std::unordered_map<int, ProMdl> simpRepPartOwners;
std::vector<ProModelitem> collectedGeomitems;
std::vector<ProModelitem> writtenSuppGeomItems;
std::vector<ProModelitem> writtenSuppGeomFeatures;
std::vector<ProModelitem> layerStateVisibleItems;
std::vector<std::pair<std::string, ProModelitem>> setDatumTagLabels;
bool commonNameParameterSeen = false;
int lastActivatedStateId = -1;
int gtolEnvelopeLineNumber = 0;
bool featureInfoWritten = false;
bool unfitTextReported = false;

// This is constant, so ResetWriterState leaves it alone.
const char* const datumElementNames[3] = {"Primary", "Secondary", "Tertiary"};

std::map<ItemKey, ProModelitem> combinedStateAnnotations;
std::set<ReferencedItem> visitedItemKeys;

std::map<std::string, std::vector<ProLayeritem>> layerItemsCache;
std::vector<ProLayeritem> layerStateHiddenItems;

// Every value set here must match its definition above; a start value changed in only one place
// would make a second run differ from the first.
void ResetWriterState()
{
    // This sets currentParent back to null, the same state TraverseModel's reset leaves after a
    // document.
    currentParent = nullptr;
    topModel = nullptr;
    isTopComponent = false;
    cosmeticTextWritten = false;
    defaultCombinedState = {0, 0, nullptr};
    metresPerModelUnit = 1.0;
    // clear empties the containers; the vectors keep their capacity.
    describedModels.clear();
    placedModels.clear();
    variantModelOwners.clear();
    variantFeatureModels.clear();
    modelsShownInViews.clear();
    simpRepPartOwners.clear();
    collectedGeomitems.clear();
    writtenSuppGeomItems.clear();
    writtenSuppGeomFeatures.clear();
    layerStateVisibleItems.clear();
    setDatumTagLabels.clear();
    commonNameParameterSeen = false;
    lastActivatedStateId = -1;
    gtolEnvelopeLineNumber = 0;
    featureInfoWritten = false;
    unfitTextReported = false;
    combinedStateAnnotations.clear();
    visitedItemKeys.clear();
    layerItemsCache.clear();
    layerStateHiddenItems.clear();
}
