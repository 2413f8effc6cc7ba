// A model's own model item, for the writers that describe a model.
#pragma once

#include <optional>

#include "ProTypes.h"

// ProMdlToModelitem with its status passed to CheckCommError; none when
// the call fails.
std::optional<ProModelitem> CheckedModelitem(ProMdl model);
