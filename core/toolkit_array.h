// A toolkit array that the session handed out, freed when the holder ends.
// It starts empty, so a failed call leaves an empty list behind.
#pragma once

#include "ProArray.h"

// The element count of a toolkit array; 0 for no array or one the session
// cannot size.
inline int ToolkitArraySize(const void* array)
{
    int size = 0;
    if (array == nullptr || ProArraySizeGet(const_cast<void*>(array), &size) != PRO_TK_NO_ERROR || size < 0) {
        return 0;
    }
    return size;
}

template <typename Element>
class ToolkitArray {
public:
    ToolkitArray() = default;
    ~ToolkitArray() { Free(); }
    ToolkitArray(const ToolkitArray&) = delete;
    ToolkitArray& operator=(const ToolkitArray&) = delete;

    // The out argument of a call that hands out an array. Keep the result
    // only when the call succeeded: Fill(Call(..., array.Out())).
    Element** Out()
    {
        Free();
        return &elements_;
    }

    // Drops what a failed call may have left; gives the status on.
    ProError Fill(ProError status)
    {
        if (status != PRO_TK_NO_ERROR) {
            elements_ = nullptr;
        }
        return status;
    }

    // 0 for no array or one the session cannot size.
    int Size() const { return ToolkitArraySize(elements_); }

    // ProArraySizeGet's own status, for callers that check it; 0 for no array.
    ProError SizeGet(int* size) const
    {
        *size = 0;
        return elements_ == nullptr ? PRO_TK_NO_ERROR : ProArraySizeGet(elements_, size);
    }

    const Element* Data() const { return elements_; }
    const Element& operator[](int index) const { return elements_[index]; }

    // Frees the array now; ProArrayFree's status, or 0 when there was none.
    ProError FreeNow()
    {
        if (elements_ == nullptr) {
            return PRO_TK_NO_ERROR;
        }
        ProArray array = elements_;
        elements_ = nullptr;
        return ProArrayFree(&array);
    }

    void Free()
    {
        if (elements_ != nullptr) {
            ProArray array = elements_;
            ProArrayFree(&array);
            elements_ = nullptr;
        }
    }

private:
    Element* elements_ = nullptr;
};
