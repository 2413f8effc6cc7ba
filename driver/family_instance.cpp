/*
 * Finds and picks the family-table instance to translate. Each selection first refills the shared
 * familyInstances list through a toolkit visit, in which AddFamilyInstance copies every visited
 * instance. SystemSelectFamilyTableInstance matches the option's name without regard to case.
 * UserSelectFamilyTableInstance shows the generic and the instance names in a dialog and maps the
 * chosen entry back to the list. Both fall back to the generic model when no instance can be had,
 * and both write the outcome into translationOptions.familyInstanceName.
 */
#include "driver/family_instance.h"

#include <string>

#include "core/log_channel.h"
#include "core/status_check.h"
#include "core/text_helpers.h"
#include "core/translation_options.h"
#include "core/visit_guard.h"
#include "driver/family_instance_dialog.h"

std::vector<ProFaminstance> familyInstances;

namespace {

// These name markers are written into familyInstanceName. ResolveFamilyInstance compares the name
// against the same literal texts, so the two places must stay in step.
constexpr const char* kGenericName = "The generic";
constexpr const char* kNoInstancesName = "N/A";
constexpr const char* kNotFoundSuffix = " (Not found)";

// Collects the generic's instances afresh. A table that cannot be had leaves
// no instances: what it would hold is unknown.
void CollectInstancesOf(ProMdl generic)
{
    ProFamtable table = {};
    ProError status = ProFamtableInit(generic, &table);
    CheckCommError(status, "ProFamtableInit");
    if (status != PRO_TK_NO_ERROR) {
        familyInstances.clear();
        return;
    }
    CollectFamilyInstances(&table);
}

// The instance's model, or the generic when retrieving it gives none.
ProMdl RetrieveInstance(ProFaminstance& instance, ProMdl generic)
{
    ProMdl model = nullptr;
    if (ProFaminstanceRetrieve(&instance, &model) != PRO_TK_NO_ERROR || model == nullptr) {
        return generic;
    }
    return model;
}

}  // namespace

ProError AddFamilyInstance(ProFaminstance* instance, ProError /*filterStatus*/, ProAppData data)
{
    return GuardBody(VisitDataOf<VisitContext>(data), PRO_TK_GENERAL_ERROR, [&] {
        familyInstances.push_back(*instance);
        return PRO_TK_NO_ERROR;
    });
}

ProError CollectFamilyInstances(ProFamtable* table)
{
    familyInstances.clear();
    VisitContext visit;
    return RunVisit(visit, "ProFamtableInstanceVisit",
                    [&](ProAppData data) { return ProFamtableInstanceVisit(table, AddFamilyInstance, nullptr, data); });
}

bool HasFamilyInstances(ProMdl model)
{
    CollectInstancesOf(model);
    return !familyInstances.empty();
}

ProMdl SystemSelectFamilyTableInstance(ProMdl generic)
{
    std::string& wanted = translationOptions.familyInstanceName;
    LogDetail("SystemSelectFamilyTableInstance {}", wanted);
    CollectInstancesOf(generic);
    for (ProFaminstance& instance : familyInstances) {
        if (EqualsIgnoreCase(WideNameToUtf8(instance.name), wanted)) {
            return RetrieveInstance(instance, generic);
        }
    }
    LogWarning("Error: Family instance name not found: {}", wanted);
    // The suffix is added only once, so a second failed lookup of the same option in one run does
    // not append it again.
    if (wanted.find(kNotFoundSuffix) == std::string::npos) {
        wanted += kNotFoundSuffix;
    }
    return generic;
}

int UserSelectFamilyTableInstance(ProMdl generic, ProMdl* chosen)
{
    LogScope scope("UserSelectFamilyTableInstance");
    CollectInstancesOf(generic);
    if (familyInstances.empty()) {
        LogDetail("No family table instances");
        *chosen = generic;
        translationOptions.familyInstanceName = kNoInstancesName;
        return PRO_TK_NO_ERROR;
    }
    // Entry 0 is the generic, so entry k maps to familyInstances[k-1]. With instances A and B,
    // choosing B gives entry 2, the model of familyInstances[1] and the name "B".
    std::vector<std::string> names = {kGenericName};
    for (const ProFaminstance& instance : familyInstances) {
        names.push_back(WideNameToUtf8(instance.name));
        LogDetail("\tFamilyTable instance {}", names.back());
    }
    int entry = ShowFamilyInstanceDialog(names);
    if (entry == kFamilyInstanceCancelled) {
        return kFamilyInstanceCancelled;
    }
    // A result of -1 (nothing chosen) and entry 0 both end up here and keep the generic.
    if (entry < 1 || entry >= static_cast<int>(names.size())) {
        *chosen = generic;
        translationOptions.familyInstanceName = kGenericName;
        LogDetail("Chose the generic");
        return PRO_TK_NO_ERROR;
    }
    *chosen = RetrieveInstance(familyInstances[static_cast<size_t>(entry - 1)], generic);
    translationOptions.familyInstanceName = names[static_cast<size_t>(entry)];
    LogDetail("Chose instance {}", names[static_cast<size_t>(entry)]);
    return PRO_TK_NO_ERROR;
}
