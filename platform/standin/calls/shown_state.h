// What the session's window shows: the combined state activated last, with
// its view and window matrices; the identity before any activation.
#pragma once

#include "ProGeometry.h"
#include "platform/standin/model/item_lookup.h"
#include "platform/standin/session/session.h"

namespace standin {

// Copies the shown state's view or window matrix (`which`) into `matrix`.
inline void CopyShownMatrix(Matrix4 CombinedStateData::*which, ProMatrix matrix)
{
    static const Matrix4 kIdentity = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
    const CombinedStateData* state = CombinedStateOf(&Session::Get().activeCombinedState);
    const Matrix4& shown = state == nullptr ? kIdentity : state->*which;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            matrix[row][column] = shown[row][column];
        }
    }
}

}  // namespace standin
