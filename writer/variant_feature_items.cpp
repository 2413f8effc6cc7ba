#include "variant_feature_items.h"

#include "element_scope.h"
#include "pmi_sections.h"
#include "writer_state.h"

void WriteVariantFeatureItems(ProMdl model)
{
    auto found = variantFeatureModels.find(model);
    if (found == variantFeatureModels.end()) {
        return;
    }
    ElementScope items("VariantFeatureItems");
    WritePmiSections(found->second);
}
