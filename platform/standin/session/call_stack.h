// The chain of return addresses that led to a toolkit call, for naming the
// place of the caller's code a call came from.
#pragma once

#include <cstddef>
#include <vector>

namespace standin {

// The return addresses of the frames that are active at the call, from
// `site` (the return address of the toolkit call, STANDIN_SITE) outward, at
// most `depth` of them. Just `site` when the stack cannot be walked to it.
std::vector<const void*> CallStack(const void* site, size_t depth);

}  // namespace standin
