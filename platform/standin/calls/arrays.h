// Building toolkit arrays inside the stand-in calls.
#pragma once

#include <cstring>
#include <vector>

#include "ProArray.h"
#include "session.h"

namespace standin {

// A new array holding copies of `count` elements of `elementSize` bytes.
ProArray NewArray(const void* elements, int count, int elementSize);

template <typename T>
ProArray NewArray(const std::vector<T>& elements)
{
    return NewArray(elements.data(), static_cast<int>(elements.size()), static_cast<int>(sizeof(T)));
}

// The element count of a toolkit array, or -1 when `array` is none.
int ArrayCount(ProArray array);

// Frees a toolkit array; false when `array` is none.
bool FreeArray(ProArray array);

// The body of a call that frees a toolkit array of handles: releases each
// handle with `releaseEach`, then the array, also under a planned fault.
template <typename Element, typename ReleaseEach>
ProError ReleaseArrayCall(const char* call, Element* elements, ReleaseEach&& releaseEach)
{
    ProArray array = elements;
    return ReleaseCall(call, &array, [&](ProArray held) {
        int count = ArrayCount(held);
        for (int i = 0; i < count; ++i) {
            releaseEach(static_cast<Element*>(held)[i]);
        }
        return FreeArray(held);
    });
}

}  // namespace standin
