// Feature type names and subtypes.
#include "ProFeature.h"
#include "model_items.h"
#include "session.h"
#include "unicode.h"

namespace {
constexpr int kBadInputs = -2;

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
        return kBadInputs;
    }
    const FeatureData* data = FeatureOf(feature);
    if (data == nullptr) {
        return kBadInputs;
    }
    standin::CopyWide(data->typeName, typeName, PRO_NAME_SIZE);
    return PRO_TK_NO_ERROR;
}

ProError ProFeatureSubtypeGet(const ProFeature* feature, ProPath subtype)
{
    STANDIN_CALL("ProFeatureSubtypeGet");
    if (subtype == nullptr) {
        return kBadInputs;
    }
    const FeatureData* data = FeatureOf(feature);
    if (data == nullptr) {
        return kBadInputs;
    }
    standin::CopyWide(data->subtype, subtype, PRO_PATH_SIZE);
    return PRO_TK_NO_ERROR;
}
