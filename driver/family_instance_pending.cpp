// Until family tables are read every model counts as having no instances.
#include "family_instance.h"

bool HasFamilyInstances(ProMdl) { return false; }

ProMdl SystemSelectFamilyTableInstance(ProMdl generic) { return generic; }

int UserSelectFamilyTableInstance(ProMdl generic, ProMdl* chosen)
{
    *chosen = generic;
    return PRO_TK_NO_ERROR;
}
