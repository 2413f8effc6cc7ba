#include "writer/simprep_retrieval.h"

#include "ProMdlData.h"

// Asks for the representation's name and for its owner's name and file type; if any of the three
// queries fails, no retrieval is tried and null comes back.
ProMdl RetrieveInSimprep(const ProSimprep& simprep, int simprepType)
{
    ProName simprepName = {};
    ProMdlName ownerName = {};
    int fileType = 0;
    if (ProModelitemNameGet(&simprep, simprepName) != PRO_TK_NO_ERROR ||
        ProMdlMdlnameGet(simprep.owner, ownerName) != PRO_TK_NO_ERROR ||
        ProMdlFiletypeGet(simprep.owner, &fileType) != PRO_TK_NO_ERROR) {
        return nullptr;
    }
    // Both names are cut at their last slot before they are handed to the retrieval call.
    simprepName[PRO_NAME_SIZE - 1] = 0;
    ownerName[PRO_MDLNAME_SIZE - 1] = 0;
    ProMdl retrieved = nullptr;
    if (ProSimprepMdlnameRetrieve(ownerName, fileType, simprepType, simprepName, &retrieved) != PRO_TK_NO_ERROR) {
        return nullptr;
    }
    return retrieved;
}
