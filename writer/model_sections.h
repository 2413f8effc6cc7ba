// The sections of the description that TraverseModel writes under "PMI".
#pragma once

#include "ProTypes.h"

// "Product": resets and fills describedModels and placedModels.
void DescribeProduct(ProMdl model);

// One "Component" for a model; returns 0.
int TraverseComponent(ProMdl model, bool isTopModel);

// "AssemblyOccurrences", for an assembly only.
void DescribeAssemblyOccurrences(ProMdl model);
