// Feature type names and subtypes.
#include "ProFeature.h"
#include "model_items.h"
#include "session.h"
#include "unicode.h"

namespace {
const FeatureData* FeatureOf(const ProFeature* feature)
{
    if (feature == nullptr || feature->type != PRO_FEATURE) {
        return nullptr;
    }
    return standin::FindFeature(feature->owner, feature->id);
}
}  // namespace

ProError ProFeatureTypenameGet(const ProFeature* feature, ProName typeName)
{
    STANDIN_CALL("ProFeatureTypenameGet");
    if (typeName == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    const FeatureData* data = FeatureOf(feature);
    if (data == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    standin::CopyWide(data->typeName, typeName, PRO_NAME_SIZE);
    return PRO_TK_NO_ERROR;
}

ProError ProFeatureSubtypeGet(const ProFeature* feature, ProPath subtype)
{
    STANDIN_CALL("ProFeatureSubtypeGet");
    if (subtype == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    const FeatureData* data = FeatureOf(feature);
    if (data == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    standin::CopyWide(data->subtype, subtype, PRO_PATH_SIZE);
    return PRO_TK_NO_ERROR;
}
