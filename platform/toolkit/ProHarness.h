// Cable harnesses: the harness's cables, their colours and tessellations.
#pragma once

#include "ProColor.h"
#include "ProGeometry.h"
#include "ProTessellation.h"
#include "ProTypes.h"

// A harness is a model of its own.
typedef ProMdl ProHarness;

// The item type of a cable.
enum : int { PRO_CABLE = 255 };

// A cable is an item of its harness.
typedef ProModelitem ProCable;

// `harnesses` gets a new array of the assembly's harnesses (free it with
// ProArrayFree); PRO_TK_E_NOT_FOUND when it has none.
ProError ProAssemblyHarnessesCollect(ProMdl assembly, ProHarness** harnesses);
// `cables` gets a new array of the harness's cables, in the harness's order.
ProError ProHarnessCablesCollect(ProHarness harness, ProCable** cables);
ProError ProCableNameGet(const ProCable* cable, ProName name);
ProError ProCableColorGet(const ProCable* cable, ProColor* color);

// Each gives a new tessellation; free it with ProTessellationFree.
ProError ProHarnessTessellationGet(ProHarness harness, ProSurfaceTessellationInput input,
                                   ProTessellation* tessellation);
ProError ProCableTessellationGet(const ProCable* cable, ProSurfaceTessellationInput input,
                                 ProTessellation* tessellation);
