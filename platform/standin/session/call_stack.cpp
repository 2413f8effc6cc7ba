#include "platform/standin/session/call_stack.h"

#include <unwind.h>

namespace standin {
namespace {

// The stand-in's own frames lie between the walk's start and the site; a
// walk that has not met the site after this many frames never will.
constexpr size_t kMostFramesBeforeSite = 32;

struct Walk {
    const void* site;
    size_t depth;
    size_t skipped = 0;
    std::vector<const void*> found{};
};

_Unwind_Reason_Code TakeFrame(_Unwind_Context* context, void* argument)
{
    auto& walk = *static_cast<Walk*>(argument);
    const void* address = reinterpret_cast<const void*>(_Unwind_GetIP(context));
    if (address == nullptr) {
        return _URC_END_OF_STACK;
    }
    if (walk.found.empty() && address != walk.site) {
        return ++walk.skipped < kMostFramesBeforeSite ? _URC_NO_REASON : _URC_END_OF_STACK;
    }
    walk.found.push_back(address);
    return walk.found.size() < walk.depth ? _URC_NO_REASON : _URC_END_OF_STACK;
}

}  // namespace

std::vector<const void*> CallStack(const void* site, size_t depth)
{
    Walk walk{site, depth};
    if (depth > 1) {
        _Unwind_Backtrace(TakeFrame, &walk);
    }
    if (walk.found.empty()) {
        walk.found.push_back(site);
    }
    return walk.found;
}

}  // namespace standin
