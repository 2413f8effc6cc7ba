// Texts the session hands out, which the caller releases with
// ToolkitStringRelease.
#pragma once

#include <string_view>

#include "ProTypes.h"

namespace standin {

ProWchar* NewToolkitString(std::u16string_view text);

}  // namespace standin
