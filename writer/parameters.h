// "Parameter" elements: one per parameter, under currentParent.
#pragma once

#include "ProParameter.h"
#include "ProTypes.h"
#include "core/visit_guard.h"

// The visit action of every writer of parameters: writes one "Parameter"
// and goes on. Its application data is the caller's VisitContext (or a
// struct derived from it).
ProError DescribeParameter(ProParameter* parameter, ProError status, ProAppData data);

// Visits the parameters of `item` with DescribeParameter under
// currentParent; a kept exception is rethrown. Gives the visit's status.
ProError VisitParameters(const ProModelitem& item);

// The model's "Parameters", ending with its common name unless one of its
// own parameters held it.
int DescribeModelParameters(ProMdl model);

// Adds "PTC_COMMON_NAME" from the session unless the section met it.
void AddCommonNameParameter(ProMdl model);

// "Parameters" of one item, without a common name.
ProError DescribeItemParameters(const ProModelitem& item);
