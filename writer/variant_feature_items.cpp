/*
 * Writes the PMI sections of a model's recorded variant feature model, wrapped in one element,
 * only when one is recorded.
 */
#include "writer/variant_feature_items.h"

#include "writer/annotations/pmi_sections.h"
#include "writer/element_scope.h"
#include "writer/writer_state.h"

void WriteVariantFeatureItems(ProMdl model)
{
    auto found = variantFeatureModels.find(model);
    if (found == variantFeatureModels.end()) {
        return;
    }
    ElementScope items("VariantFeatureItems");
    WritePmiSections(found->second);
}
