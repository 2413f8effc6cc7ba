// The current view, as the combined state the window shows has it.
#include "ProView.h"
#include "platform/standin/calls/shown_state.h"

ProError ProViewMatrixGet(ProMdl model, ProView view, ProMatrix matrix)
{
    STANDIN_CALL("ProViewMatrixGet");
    // The stand-in has no named views; only the current one.
    if (model == nullptr || view != nullptr || matrix == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    standin::CopyShownMatrix(&CombinedStateData::viewMatrix, matrix);
    return PRO_TK_NO_ERROR;
}
