// "SymbolInstances": one "SymbolInstance" per detail symbol instance of the
// model that the annotation visit filter lets through.
#pragma once

#include "ProDtlsyminst.h"

// Under currentParent, inside the log scope "Traverse SymbolInstances";
// gives the status of the visit.
ProError WriteSymbolInstances(ProMdl model);

// The visit action: one "SymbolInstance"; always goes on.
ProError WriteSymbolInstance(ProDtlsyminst* instance, ProError status, ProAppData data);

// The symbol data, associations and graphics of an instance, on the element
// that is currentParent.
void WriteSymbolInstanceContents(const ProDtlsyminst& instance);
