// Family tables: visiting a generic's instances and retrieving them.
#include "ProFamtable.h"
#include "platform/standin/calls/visits.h"
#include "platform/standin/session/session.h"
#include "platform/standin/session/unicode.h"

namespace {

// Written as the type field of each table handle that ProFamtableInit makes.
constexpr int kFamilyTableType = 64;

// A linear search by exact name, reading the name buffer up to PRO_NAME_SIZE. If names repeat, the
// first match wins.
const FamilyInstanceData* FindInstance(ProMdl generic, const ProName& name)
{
    std::u16string_view wanted = standin::WideInBuffer(name, PRO_NAME_SIZE);
    for (const auto& instance : generic->familyTable) {
        if (instance.name == wanted) {
            return &instance;
        }
    }
    return nullptr;
}

}  // namespace

ProError ProFamtableInit(ProMdl model, ProFamtable* table)
{
    STANDIN_CALL("ProFamtableInit");
    if (model == nullptr || table == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *table = ProFamtable{kFamilyTableType, model->id, model};
    return PRO_TK_NO_ERROR;
}

ProError ProFamtableInstanceVisit(ProFamtable* table, ProFamtableInstanceAction action,
                                  ProFamtableInstanceFilter filter, ProAppData data)
{
    STANDIN_CALL("ProFamtableInstanceVisit");
    if (table == nullptr || table->owner == nullptr || action == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    const auto& instances = table->owner->familyTable;
    // A model without instances reports not found before the action is called even once.
    if (instances.empty()) {
        return PRO_TK_E_NOT_FOUND;
    }
    std::vector<ProFaminstance> records;
    for (const auto& instance : instances) {
        // Zeroed so that any fields not set below start empty.
        ProFaminstance record = {};
        // Each record carries only the instance name and the generic, and ProFaminstanceRetrieve
        // searches by that name again.
        standin::CopyWide(instance.name, record.name, PRO_NAME_SIZE);
        record.owner = table->owner;
        records.push_back(record);
    }
    return standin::VisitRecords(std::move(records), filter, action, data);
}

ProError ProFaminstanceRetrieve(ProFaminstance* instance, ProMdl* model)
{
    STANDIN_CALL("ProFaminstanceRetrieve");
    if (instance == nullptr || instance->owner == nullptr || model == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    const FamilyInstanceData* found = FindInstance(instance->owner, instance->name);
    if (found == nullptr) {
        return PRO_TK_E_NOT_FOUND;
    }
    auto& session = standin::Session::Get();
    std::string name = standin::Utf16ToUtf8(found->name);
    // A nonzero failure stored in the model data is journalled and returned as the call's status,
    // and nothing is loaded.
    if (found->failure != 0) {
        session.Journal("ProFaminstanceRetrieve " + name + " failed " + std::to_string(found->failure));
        return found->failure;
    }
    int status = PRO_TK_NO_ERROR;
    // Instance files are resolved beside the generic's file; a generic at parts/base.prt with an
    // instance file base_a.prt, for example, loads parts/base_a.prt.
    ProMdl loaded = session.LoadModel(instance->owner->file.parent_path() / found->file, status);
    if (loaded == nullptr) {
        // The status from the load is journalled and returned unchanged, and model is left
        // unwritten.
        session.Journal("ProFaminstanceRetrieve " + name + " failed " + std::to_string(status));
        return status;
    }
    *model = loaded;
    // On success the journal names the instance first and then the loaded model.
    session.Journal("ProFaminstanceRetrieve " + name + " " + standin::Utf16ToUtf8(loaded->name));
    return PRO_TK_NO_ERROR;
}
