// The current view and window: the session's window shows the combined state
// activated last, with its view and window matrices; the identity before any.
#include "ProView.h"
#include "ProWindows.h"
#include "model_items.h"
#include "session.h"

namespace {

// The state the window shows, or null.
const CombinedStateData* ShownState()
{
    return standin::CombinedStateOf(&standin::Session::Get().activeCombinedState);
}

void CopyMatrix(const Matrix4& from, ProMatrix to)
{
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            to[row][column] = from[row][column];
        }
    }
}

const Matrix4 kIdentity = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

}  // namespace

ProError ProViewMatrixGet(ProMdl model, ProView view, ProMatrix matrix)
{
    STANDIN_CALL("ProViewMatrixGet");
    // The stand-in has no named views; only the current one.
    if (model == nullptr || view != nullptr || matrix == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    const CombinedStateData* state = ShownState();
    CopyMatrix(state == nullptr ? kIdentity : state->viewMatrix, matrix);
    return PRO_TK_NO_ERROR;
}

ProError ProWindowCurrentMatrixGet(ProMatrix matrix)
{
    STANDIN_CALL("ProWindowCurrentMatrixGet");
    if (matrix == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    const CombinedStateData* state = ShownState();
    CopyMatrix(state == nullptr ? kIdentity : state->windowMatrix, matrix);
    return PRO_TK_NO_ERROR;
}
