// Texts the stand-in calls hand out; the caller frees them with ToolkitStringRelease.
#pragma once

#include <string_view>

#include "ProTypes.h"

namespace standin {

char* NewToolkitString(std::string_view text);
ProWchar* NewToolkitString(std::u16string_view text);

}  // namespace standin
