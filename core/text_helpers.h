// Text conversions around the toolkit interface, shared by the driver and the writer.
#pragma once

#include <string>

#include "ProTypes.h"

// UTF-16 from the toolkit to UTF-8; the empty text for none or a failed conversion.
std::string WideToUtf8(const ProWchar* text);
// The same for the toolkit's fixed name and path buffers, never reading
// past their end.
std::string WideNameToUtf8(const ProName& name);
std::string WidePathToUtf8(const ProPath& path);

// True when the text fits a toolkit wide path (at most PRO_PATH_SIZE - 1
// UTF-16 characters), so that the conversion cuts nothing off.
bool FitsWidePath(const std::string& text);

// "null" for an absent string.
std::string StringOrNull(const char* text);

// ASCII letters match either case; every other byte must match exactly.
bool EqualsIgnoreCase(const std::string& a, const std::string& b);
