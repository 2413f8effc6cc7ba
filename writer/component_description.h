// One model's "Component" and which sections it gets at the run's output
// levels.
#pragma once

#include "ProTypes.h"

// One "Component" for a model; returns 0.
int TraverseComponent(ProMdl model, bool isTopModel);

// Whether the model owns an annotation shown in a combined state of the top
// model (its name is in modelsShownInViews).
bool IsShownInViews(ProMdl model);

// The three rules over translationOptions, for a placed model (the
// parameter rule also for an unplaced one). Only the PMI rule at
// "DisplayedInViews" asks IsShownInViews, and only for a model that is not
// the top model.
bool PmiRuleSelects(ProMdl model, bool isTopModel);
bool SuppGeomRuleSelects(bool isTopModel);
bool ParameterRuleSelects(bool isTopModel);
