#include "writer/feature_description.h"

#include <tinyxml.h>

#include <climits>

#include "ProFeature.h"
#include "ProModelitem.h"
#include "core/log_channel.h"
#include "core/status_check.h"
#include "core/visit_guard.h"
#include "writer/attribute_format.h"
#include "writer/element_scope.h"
#include "writer/enum_names.h"
#include "writer/item_identity_attributes.h"
#include "writer/model_getters.h"

namespace {

constexpr const char* kComponentTypeName = "COMPONENT";
// The name Creo gives a component feature that was never named.
constexpr const char* kNoName = "no_name";
// No feature status: FeatureStatusName gives its fallback for it.
constexpr int kNoStatus = INT_MIN;

// The user name of a named component feature is deleted in the session, so
// that later readers see the name Creo gives it; this "Feature" keeps the
// name it had.
void KillComponentFeatureName(const ProFeature& feature)
{
    std::string name = GetModelitemName(feature);
    if (name.empty() || name == kNoName) {
        return;
    }
    LogDetail("Kill component feature name {}", name);
    ProModelitemUsernameDelete(&feature);
}

void WriteFeature(const ProFeature& feature)
{
    std::string typeName = GetFeatureTypeName(feature);
    ElementScope element("Feature");
    WriteModelitemAttributes(feature);
    if (typeName == kComponentTypeName) {
        KillComponentFeatureName(feature);
    }
    ProBoolean visible = PRO_B_FALSE;
    if (ProFeatureVisibilityGet(&feature, &visible) != PRO_TK_NO_ERROR) {
        visible = PRO_B_FALSE;
    }
    element->SetAttribute("publicVisible", BoolText(visible));
    int featureStatus = kNoStatus;
    ProError status = ProFeatureStatusGet(&feature, &featureStatus);
    CheckCommError(status, "ProFeatureStatusGet");
    if (status != PRO_TK_NO_ERROR) {
        featureStatus = kNoStatus;
    }
    element->SetAttribute("featStatus", FeatureStatusName(featureStatus));
}

}  // namespace

ProError DescribeFeature(ProFeature* feature, ProError, ProAppData data)
{
    return GuardAction(VisitDataOf<VisitContext>(data), [&] {
        WriteFeature(*feature);
        return PRO_TK_NO_ERROR;
    });
}

ProError DescribeFeatures(ProMdl model)
{
    ElementScope features("SolidFeatures");
    LogScope scope("Describe features");
    return VisitAllFeatures(model, DescribeFeature);
}
