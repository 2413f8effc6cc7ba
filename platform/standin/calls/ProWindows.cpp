// The current window, as the combined state it shows has it.
#include "ProWindows.h"
#include "platform/standin/calls/shown_state.h"

ProError ProWindowCurrentMatrixGet(ProMatrix matrix)
{
    STANDIN_CALL("ProWindowCurrentMatrixGet");
    if (matrix == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    standin::CopyShownMatrix(&CombinedStateData::windowMatrix, matrix);
    return PRO_TK_NO_ERROR;
}
