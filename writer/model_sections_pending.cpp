// Until the product walk and the component description are built, the
// description holds the top model alone and writes no sections.
#include "model_sections.h"
#include "writer_state.h"

void DescribeProduct(ProMdl model)
{
    describedModels = {model};
    placedModels = {model};
}

int TraverseComponent(ProMdl, bool) { return 0; }

void DescribeAssemblyOccurrences(ProMdl) {}
