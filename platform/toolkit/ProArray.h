// Counted arrays that the session hands out and the caller frees.
#pragma once

#include "ProTypes.h"

typedef void* ProArray;

ProError ProArraySizeGet(ProArray array, int* size);
ProError ProArrayFree(ProArray* array);

// An array that grows as entries are inserted.
ProError ExpandableArrayAllocate(int count, int elementSize, int growth, ProArray* array);
ProError ExpandableArrayInsert(ProArray* array, int index, int count, const void* elements);
