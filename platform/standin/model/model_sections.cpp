// The keys of a model file. Each area of the model adds its reader here.
#include "platform/standin/model/model_file.h"
#include "platform/standin/model/model_indexing.h"
#include "platform/standin/model/model_section_readers.h"

namespace standin {
namespace {

// Stores the model's id as given, without any range check.
void ReadId(const JsonNode& value, ProMdlObject& model) { model.id = value.Int(); }

// Pairs each top-level key of a model file with the reader that fills its part of the model.
constexpr KeyReader<ProMdlObject> kSections[] = {
    {"id", ReadId},
    {"features", ReadFeatures},
    {"surfaces", ReadSurfaces},
    {"isVariantFeatureModel", ReadVariantFeatureFlag},
    {"variantFeaturePath", ReadVariantFeaturePath},
    {"familyTable", ReadFamilyTable},
    {"units", ReadUnits},
    {"appearance", ReadAppearance},
    {"occurrenceColors", ReadOccurrenceColors},
    {"commonName", ReadCommonName},
    {"parameters", ReadModelParameters},
    {"combinedStates", ReadCombinedStates},
    {"simplifiedReps", ReadSimplifiedReps},
    {"defaultEnvelopeRep", ReadDefaultEnvelopeRep},
    {"exploded", ReadExploded},
    {"axes", ReadAxes},
    {"csys", ReadCsys},
    {"points", ReadPoints},
    {"curves", ReadCurves},
    {"edges", ReadEdges},
    {"quilts", ReadQuilts},
    {"layers", ReadLayers},
    {"crossSections", ReadCrossSections},
    {"explodeStates", ReadExplodeStates},
    {"annotations", ReadAnnotations},
    {"defaultTextHeight", ReadDefaultTextHeight},
    {"bodies", ReadBodies},
    {"cables", ReadCables},
    {"harnesses", ReadHarnessFiles},
    {"harnessTessellationFailure", ReadHarnessTessellationFailure},
    {"layerStates", ReadLayerStates},
    {"displayedEntities", ReadDisplayedEntities},
};

}  // namespace

// Every section is read before anything is indexed. The checks come last because they compare
// sections with each other: features' items against the model's own, cross-section planes against
// surfaces, and layer states against layers. They therefore hold whatever order the keys have in
// the file.
void ReadModelSections(const JsonNode& root, ProMdlObject& model)
{
    ReadKeys(root, kSections, model);
    IndexModelItems(model);
    CheckGeomitemRefs(model);
    CheckCrossSectionPlanes(model);
    CheckLayerStateLayers(model);
}

}  // namespace standin
