// Until the model preparations are built they leave the model as it is.
#include "model_preparations.h"

ProError ActivateDefaultView(ProMdl) { return PRO_TK_NO_ERROR; }

void ActivateSimplifiedRep(ProMdl, const std::string&) {}

ProError Unexplode(ProMdl) { return PRO_TK_NO_ERROR; }
