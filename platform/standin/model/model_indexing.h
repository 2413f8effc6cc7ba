// Indexing a model's lists once its file is read, so that finding an item by
// id costs the same in a list of ten items as in one of a million.
#pragma once

#include "platform/standin/model/model_data.h"

namespace standin {

// Fills `model.indexes` from the model's lists, which must not change
// afterwards (the index holds the records' addresses).
void IndexModelItems(ProMdlObject& model);

}  // namespace standin
