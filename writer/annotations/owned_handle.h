// A handle that a toolkit call hands out to the caller (a selection, a text,
// an array of texts), released when the holder ends, also when a
// communication error ends the run on the way. The output of a failed call
// is dropped, never released.
#pragma once

#include "ProTypes.h"

template <typename Handle, auto Release>
class OwnedHandle {
public:
    OwnedHandle() = default;
    ~OwnedHandle()
    {
        if (handle_ != nullptr) {
            Release(handle_);
        }
    }
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;

    // The out argument of the call; keep the result with Fill(Call(..., Out())).
    Handle* Out() { return &handle_; }
    ProError Fill(ProError status)
    {
        if (status != PRO_TK_NO_ERROR) {
            handle_ = nullptr;
        }
        return status;
    }
    Handle Get() const { return handle_; }

private:
    Handle handle_ = nullptr;
};
