// Building toolkit arrays inside the stand-in calls.
#pragma once

#include <cstring>
#include <vector>

#include "ProArray.h"
#include "platform/standin/session/session.h"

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

// The toolkit arrays handed out and not yet freed: a test sees a leak in any build.
int LiveArrays();

// Frees a toolkit array; false when `array` is none.
bool FreeArray(ProArray array);

// The work of ExpandableArrayAllocate and ExpandableArrayInsert, which no
// planned fault reaches: for the stand-in's own arrays, whose building is no
// call of the translator's.
ProError AllocateArray(int count, int elementSize, int growth, ProArray* array);
ProError InsertIntoArray(ProArray* array, int index, int count, const void* elements);

}  // namespace standin
