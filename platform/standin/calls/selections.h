// Selections, references and surface collections that the stand-in calls
// hand out: each holds what the model file says, resolved against the model
// the annotation belongs to.
#pragma once

#include <vector>

#include "ProSelection.h"
#include "platform/standin/model/model_data.h"

struct ProSelectionObject {
    bool hasItem = true;
    ProModelitem item = {};
    bool hasPath = true;
    ProAsmcomppath path = {};
};

struct ProReferenceObject {
    ProMdl base = nullptr;
    SelectionData selection;
};

struct ProCollectionObject {
    ProMdl base = nullptr;
    std::vector<SelectionData> surfaces;
    int count = -1;  // the count regenerating it reports; -1: the number of surfaces
};

namespace standin {

// A new selection; `base` is the model the file's names are relative to.
ProSelection NewSelection(ProMdl base, const SelectionData& data);

// A new toolkit array of new selections.
ProSelection* NewSelectionArray(ProMdl base, const std::vector<SelectionData>& selections);

}  // namespace standin
