// Toolkit arrays: a header just before the elements keeps their count and size.
#include "platform/standin/calls/arrays.h"

#include <cstdlib>
#include <new>

#include "platform/standin/session/session.h"

namespace {

// The header sits directly before the elements, and its alignment to std::max_align_t keeps the
// elements that follow it aligned for any type. count is the number of elements in use, capacity
// is how many fit in the block, elementSize is the bytes per element, and magic marks a header
// written by Allocate.
struct alignas(std::max_align_t) ArrayHeader {
    int count;
    int capacity;
    int elementSize;
    unsigned magic;
};
// Allocate writes this value into each header. HeaderOf accepts a handle only when its header
// holds it.
constexpr unsigned kMagic = 0xA77A7u;

// Counts the arrays allocated and not yet released. Allocate increments it, Release decrements it,
// and LiveArrays reports it.
int liveArrays = 0;

ArrayHeader* HeaderOf(ProArray array)
{
    if (array == nullptr) {
        return nullptr;
    }
    // A handle points just past its header, so stepping back one header reaches it. A pointer
    // whose header lacks the magic value yields null.
    auto* header = static_cast<ArrayHeader*>(array) - 1;
    return header->magic == kMagic ? header : nullptr;
}

ArrayHeader* Allocate(int capacity, int elementSize)
{
    // The size is computed in size_t rather than int, so a large count times elementSize is not
    // limited by int arithmetic.
    size_t bytes = sizeof(ArrayHeader) + static_cast<size_t>(capacity) * static_cast<size_t>(elementSize);
    // calloc zeroes the element area, so slots past count read as zero bytes.
    auto* header = static_cast<ArrayHeader*>(std::calloc(1, bytes));
    if (header == nullptr) {
        return nullptr;
    }
    *header = ArrayHeader{0, capacity, elementSize, kMagic};
    ++liveArrays;
    return header;
}

void Release(ArrayHeader* header)
{
    // Clearing magic before the memory is freed keeps the marker out of the released block.
    header->magic = 0;
    std::free(header);
    --liveArrays;
}

}  // namespace

namespace standin {

ProArray NewArray(const void* elements, int count, int elementSize)
{
    // At least one element of room is made, so an empty list still gets a valid handle. Elements
    // are copied only when count is positive.
    ArrayHeader* header = Allocate(count > 0 ? count : 1, elementSize);
    if (header == nullptr) {
        // Unlike AllocateArray, which returns a status, this helper reports an allocation failure
        // by throwing.
        throw std::bad_alloc();
    }
    header->count = count;
    if (count > 0) {
        std::memcpy(header + 1, elements, static_cast<size_t>(count) * static_cast<size_t>(elementSize));
    }
    return header + 1;
}

int ArrayCount(ProArray array)
{
    ArrayHeader* header = HeaderOf(array);
    // -1 marks a null or unrecognised handle. ProCombstateAnnotationsAdd relies on this to reject
    // inputs that are not toolkit arrays.
    return header == nullptr ? -1 : header->count;
}

int LiveArrays() { return liveArrays; }

bool FreeArray(ProArray array)
{
    // A null or unrecognised handle frees nothing and returns false.
    ArrayHeader* header = HeaderOf(array);
    if (header == nullptr) {
        return false;
    }
    Release(header);
    return true;
}

ProError AllocateArray(int count, int elementSize, int growth, ProArray* array)
{
    if (array == nullptr || count < 0 || elementSize <= 0 || growth <= 0) {
        return PRO_TK_BAD_INPUTS;
    }
    // The capacity is the larger of count and growth. Count 3 with growth 10 makes room for 10,
    // and count 12 with growth 10 makes room for 12. The first count elements are already counted
    // as in use and are zero-filled.
    ArrayHeader* header = Allocate(count > growth ? count : growth, elementSize);
    if (header == nullptr) {
        return PRO_TK_GENERAL_ERROR;
    }
    header->count = count;
    *array = header + 1;
    return PRO_TK_NO_ERROR;
}

ProError InsertIntoArray(ProArray* array, int index, int count, const void* elements)
{
    ArrayHeader* header = array == nullptr ? nullptr : HeaderOf(*array);
    // index may equal count, which appends after the last element.
    if (header == nullptr || index < 0 || index > header->count || count <= 0 || elements == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    // When the new total exceeds capacity, the block is replaced by one twice the needed size. For
    // example, count 4 plus 3 with capacity 5 gives capacity 14. The block moves, so the caller's
    // handle is rewritten through array, and other copies of the old handle no longer point at
    // this array.
    if (header->count + count > header->capacity) {
        int capacity = (header->count + count) * 2;
        ArrayHeader* grown = Allocate(capacity, header->elementSize);
        if (grown == nullptr) {
            return PRO_TK_GENERAL_ERROR;
        }
        grown->count = header->count;
        // Only the in-use elements are carried over; the rest of the new block stays zeroed.
        std::memcpy(grown + 1, header + 1, static_cast<size_t>(header->count) * header->elementSize);
        Release(header);
        header = grown;
        *array = header + 1;
    }
    auto* bytes = static_cast<char*>(*array);
    size_t size = static_cast<size_t>(header->elementSize);
    // memmove is used because the tail shifts within one block and the source and target can
    // overlap. Inserting 2 at index 1 of 4 moves elements 1..3 to 3..5 before the new ones are
    // written into slots 1..2.
    std::memmove(bytes + (index + count) * size, bytes + index * size, (header->count - index) * size);
    std::memcpy(bytes + index * size, elements, count * size);
    header->count += count;
    return PRO_TK_NO_ERROR;
}

}  // namespace standin

ProError ProArraySizeGet(ProArray array, int* size)
{
    STANDIN_CALL("ProArraySizeGet");
    ArrayHeader* header = HeaderOf(array);
    if (header == nullptr || size == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    *size = header->count;
    return PRO_TK_NO_ERROR;
}

ProError ProArrayFree(ProArray* array)
{
    return standin::ReleaseCall("ProArrayFree", STANDIN_SITE, array, standin::FreeArray);
}

ProError ExpandableArrayAllocate(int count, int elementSize, int growth, ProArray* array)
{
    STANDIN_CALL("ExpandableArrayAllocate");
    return standin::AllocateArray(count, elementSize, growth, array);
}

ProError ExpandableArrayInsert(ProArray* array, int index, int count, const void* elements)
{
    STANDIN_CALL("ExpandableArrayInsert");
    return standin::InsertIntoArray(array, index, count, elements);
}
