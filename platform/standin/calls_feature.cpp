// Feature type names and subtypes.
#include "ProFeature.h"
#include "model_items.h"
#include "session.h"
#include "unicode.h"

ProError ProFeatureTypenameGet(const ProFeature* feature, ProName typeName)
{
    STANDIN_CALL("ProFeatureTypenameGet");
    const FeatureData* data = standin::FeatureOf(feature);
    // An unknown feature and a null output buffer are both reported as bad input.
    if (data == nullptr || typeName == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // The copy is bounded by PRO_NAME_SIZE, the size of a ProName buffer. The subtype call below
    // uses PRO_PATH_SIZE for its ProPath in the same way.
    standin::CopyWide(data->typeName, typeName, PRO_NAME_SIZE);
    return PRO_TK_NO_ERROR;
}

ProError ProFeatureSubtypeGet(const ProFeature* feature, ProPath subtype)
{
    STANDIN_CALL("ProFeatureSubtypeGet");
    const FeatureData* data = standin::FeatureOf(feature);
    if (data == nullptr || subtype == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    standin::CopyWide(data->subtype, subtype, PRO_PATH_SIZE);
    return PRO_TK_NO_ERROR;
}
