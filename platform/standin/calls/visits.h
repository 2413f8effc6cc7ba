// The toolkit's visit rule, shared by the stand-in visits: the filter (when
// there is one) passes an item with PRO_TK_NO_ERROR and skips it with
// anything else; an action's non-zero status ends the visit and is returned.
#pragma once

#include <vector>

#include "ProSolid.h"

namespace standin {

// The records are copies, so an action that changes the model does not
// disturb the visit.
template <typename Record, typename Filter, typename Action>
ProError VisitRecords(std::vector<Record> records, Filter filter, Action action, ProAppData data)
{
    for (Record& record : records) {
        if (filter != nullptr && filter(&record, data) != PRO_TK_NO_ERROR) {
            continue;
        }
        ProError status = action(&record, PRO_TK_NO_ERROR, data);
        if (status != PRO_TK_NO_ERROR) {
            return status;
        }
    }
    return PRO_TK_NO_ERROR;
}

// The same rule over handles, whose actions take the handle itself.
template <typename Handle, typename Filter, typename Action>
ProError VisitHandles(const std::vector<Handle>& handles, Filter filter, Action action, ProAppData data)
{
    for (Handle handle : handles) {
        if (filter != nullptr && filter(handle, data) != PRO_TK_NO_ERROR) {
            continue;
        }
        ProError status = action(handle, PRO_TK_NO_ERROR, data);
        if (status != PRO_TK_NO_ERROR) {
            return status;
        }
    }
    return PRO_TK_NO_ERROR;
}

}  // namespace standin
