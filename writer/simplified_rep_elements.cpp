/*
 * Writes the simplified representation a combined state names. When the session gives the
 * representation's data, it writes a "SimplifiedRep" with the name, the default action and one
 * "SimplifiedRepItem" per item. Otherwise it writes a "SimpRep" for a non-master representation
 * and describes the features of the model retrieved in it. A substitute item calls
 * WriteSimplifiedRep again with the substituted component as the new start model, so nested
 * substitutes nest their elements.
 */
#include "writer/simplified_rep_elements.h"

#include <tinyxml.h>

#include "core/status_check.h"
#include "core/text_helpers.h"
#include "core/toolkit_array.h"
#include "writer/annotations/release_guard.h"
#include "writer/attribute_format.h"
#include "writer/element_scope.h"
#include "writer/enum_names.h"
#include "writer/feature_description.h"
#include "writer/item_identity_attributes.h"
#include "writer/model_getters.h"
#include "writer/simprep_retrieval.h"

namespace {

// "SimpRep" for a representation without data; a representation whose
// type cannot be read counts as the master representation.
void WriteSimpRepWithoutData(const ProSimprep& simprep)
{
    // The master type is both the start value and the fallback when the type query fails, so such
    // a representation writes nothing.
    int simprepType = PRO_SIMPREP_MASTER_REP;
    if (ProSimprepTypeGet(&simprep, &simprepType) != PRO_TK_NO_ERROR) {
        simprepType = PRO_SIMPREP_MASTER_REP;
    }
    if (simprepType == PRO_SIMPREP_MASTER_REP) {
        return;
    }
    ElementScope element("SimpRep");
    WriteModelitemAttributes(simprep);
    element->SetAttribute("simpRepType", SimprepTypeName(simprepType));
    // The retrieved model's features are described only when retrieval succeeds; the "SimpRep"
    // element keeps its attributes either way.
    ProMdl retrieved = RetrieveInSimprep(simprep, simprepType);
    if (retrieved != nullptr) {
        DescribeFeatures(retrieved);
    }
}

void WriteSimplifiedRepItem(ProMdl model, const ProSimprepitem& item)
{
    ElementScope element("SimplifiedRepItem");
    // With a null start model no path is resolved, so the item gets no "compName" and a substitute
    // under it recurses with a null model.
    ProMdl component = model == nullptr ? nullptr : GetComponentPathModel(model, item.path);
    element->SetAttribute("compPath", IdPathText(item.path));
    if (component != nullptr) {
        element->SetAttribute("compName", GetModelName(component));
    }
    element->SetAttribute("action", SimprepActionName(item.action));
    if (item.action == PRO_SIMPREP_SUBSTITUTE) {
        WriteSimplifiedRep(component, item.substitute);
    }
}

}  // namespace

void WriteSimplifiedRep(ProMdl model, const ProSimprep& simprep)
{
    ProSimprepdata* data = nullptr;
    ProError status = ProSimprepdataGet(&simprep, &data);
    CheckCommError(status, "ProSimprepdataGet");
    if (status != PRO_TK_NO_ERROR || data == nullptr) {
        WriteSimpRepWithoutData(simprep);
        return;
    }
    // The data is released when the function returns, after every item has been written from it.
    ReleaseGuard release([data] { SimprepdataRelease(data); });
    ElementScope element("SimplifiedRep");
    ProName name = {};
    status = ProSimprepdataNameGet(data, name);
    CheckCommError(status, "ProSimprepdataNameGet");
    // Forces termination in case the name fills the buffer; a failed name query writes an empty
    // "name".
    name[PRO_NAME_SIZE - 1] = 0;
    element->SetAttribute("name", status == PRO_TK_NO_ERROR ? WideNameToUtf8(name) : std::string());
    int defaultAction = -1;
    status = ProSimprepdataDefltGet(data, &defaultAction);
    CheckCommError(status, "ProSimprepdataDefltGet");
    // -1 stands for a default action that could not be read.
    element->SetAttribute("defaultAction", SimprepActionName(status == PRO_TK_NO_ERROR ? defaultAction : -1));
    int count = ToolkitArraySize(data->items);
    for (int i = 0; i < count; ++i) {
        WriteSimplifiedRepItem(model, data->items[i]);
    }
}
