// The records behind the handles of geometric tolerances that the stand-in
// calls hand out: a data record owns its leaders and datum references, an
// attachment its leaders, so their handles live as long as their holder.
#pragma once

#include <vector>

#include "ProGtoldata.h"
#include "platform/standin/model/model_data.h"

struct ProGtolleaderObject {
    ProMdl base = nullptr;  // the tolerance's model, which the selection is relative to
    GtolLeaderData data;
};

struct ProGtoldatumrefObject {
    ProMdl base = nullptr;
    GtolDatumRefData data;
};

struct ProGtoldataObject {
    ProModelitem gtol = {};
    int type = 0;
    GtolRecordData record;
    std::vector<ProGtolleaderObject> leaders;
    ProGtoldatumrefObject datumRefs[3];
};

struct ProGtolAttachObject {
    std::vector<ProGtolleaderObject> leaders;
};

namespace standin {

// The item type of the dimension a tolerance is placed on.
enum : int { ITEM_TYPE_DIMENSION = 8 };

// The annotation a tolerance handle names, or null when it names none.
AnnotationData* GtolOf(const ProGtol* gtol);

// Leader objects for `leaders`, relative to `base`.
std::vector<ProGtolleaderObject> GtolLeaders(ProMdl base, const std::vector<GtolLeaderData>& leaders);

// A new toolkit array of handles to `leaders`, or null when there are none.
ProGtolleader* NewLeaderArray(const std::vector<ProGtolleaderObject>& leaders);

}  // namespace standin
