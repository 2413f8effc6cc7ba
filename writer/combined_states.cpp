/*
 * Lists the top model's combined states and describes each in list order in a "CombinedState"
 * element. DescribeCombinedState activates the state, reads its data, and picks the model to
 * describe it in; for a part this can be a model retrieved in a referenced simplified
 * representation, which is recorded in simpRepPartOwners under the state's id. It then writes the
 * state's flags, one element per reference, its annotations and, when the supplemental geometry
 * state is 1, the visible entities. Activation changes the session's active state, so each state
 * is activated right before it is read. Shown annotations go into combinedStateAnnotations and
 * modelsShownInViews for the later annotation sections.
 */
#include "writer/combined_states.h"

#include <tinyxml.h>

#include <algorithm>
#include <array>

#include "ProAnnotation.h"
#include "ProExpldstate.h"
#include "ProMdlData.h"
#include "ProModelitem.h"
#include "ProSimprep.h"
#include "ProView.h"
#include "ProWindows.h"
#include "core/log_channel.h"
#include "core/status_check.h"
#include "core/text_helpers.h"
#include "core/toolkit_array.h"
#include "writer/annotations/annotation_graphics.h"
#include "writer/annotations/annotation_lookups.h"
#include "writer/annotations/item_key.h"
#include "writer/attribute_format.h"
#include "writer/cross_sections.h"
#include "writer/element_scope.h"
#include "writer/explode_states.h"
#include "writer/item_identity_attributes.h"
#include "writer/layer_states.h"
#include "writer/model_getters.h"
#include "writer/simplified_rep_elements.h"
#include "writer/simprep_retrieval.h"
#include "writer/visible_entities.h"
#include "writer/writer_state.h"

namespace {

// The count of a toolkit array, with the status checked; 0 for no array.
int CheckedSize(const void* array)
{
    if (array == nullptr) {
        return 0;
    }
    int size = 0;
    ProError status = ProArraySizeGet(const_cast<void*>(array), &size);
    CheckCommError(status, "ProArraySizeGet");
    // A failed size query or a non-positive size both count as empty, so loops bounded by the
    // result do not run.
    return status == PRO_TK_NO_ERROR && size > 0 ? size : 0;
}

// Only the first PRO_SIMP_REP reference is returned, so IsDefaultSimprepReferenced and
// GetCombinedStateSimprepModel both ignore any later ones; null when there is none.
const ProModelitem* FirstSimprepReference(const ProModelitem* references, int count)
{
    for (int i = 0; i < count; ++i) {
        if (references[i].type == PRO_SIMP_REP) {
            return &references[i];
        }
    }
    return nullptr;
}

// What ProCombstateDataGet gives; with the call failed, no name, no
// references, clip option 0 and no explode.
struct StateData {
    // DescribeCombinedState tests this before writing the description; annotations are written
    // whatever it holds.
    ProError status = PRO_TK_NO_ERROR;
    ProName name = {};
    ToolkitArray<ProModelitem> references;
    int clipOption = 0;
    ProBoolean explode = PRO_B_FALSE;
};

void ReadStateData(const ProCombstate& state, StateData& data)
{
    // The status that Fill gives back is the one kept and checked.
    data.status = data.references.Fill(
        ProCombstateDataGet(&state, data.name, data.references.Out(), &data.clipOption, &data.explode));
    LogDetail("Got Data for CombinedState");
    CheckCommError(data.status, "ProCombstateDataGet");
    // Resets the outputs to the StateData defaults, so a failed read leaves an empty name for the
    // logs and asks for no explode.
    if (data.status != PRO_TK_NO_ERROR) {
        std::fill(std::begin(data.name), std::end(data.name), 0);
        data.clipOption = 0;
        data.explode = PRO_B_FALSE;
    }
}

// The element for a reference type with no writer of its own; only the numeric type is kept.
void WriteCombstateRef(int referenceType)
{
    ElementScope reference("CombstateRef");
    reference->SetAttribute("refType", referenceType);
}

// The reference elements, in reference order; true when one of them wrote
// an "ExplodeState".
bool WriteStateReferences(ProMdl stateModel, const ProCombstate& state, const StateData& data)
{
    bool explodeStateWritten = false;
    int count = CheckedSize(data.references.Data());
    for (int i = 0; i < count; ++i) {
        // A copy, because the zone case changes its type before handing it on.
        ProModelitem reference = data.references[i];
        switch (reference.type) {
        case PRO_XSEC: {
            ProBoolean zone = PRO_B_FALSE;
            CheckCommError(ProModelitemIsZone(&reference, &zone), "ProModelitemIsZone");
            // Only the type changes; the id and owner are kept, and both branches pass the state's
            // clip option.
            if (zone) {
                reference.type = PRO_FEATURE;  // the zone's feature
                WriteXsecZones(reference, data.clipOption);
            } else {
                WriteXsec(reference, data.clipOption);
            }
            LogDetail("Got XSec");
            break;
        }
        // The matrices come from the state model and the current window, not from the reference
        // itself.
        case PRO_VIEW:
            WriteViewAttributes(stateModel);
            LogDetail("Got View");
            break;
        case PRO_SIMP_REP:
            WriteSimplifiedRep(stateModel, reference);
            LogDetail("Got SimplifiedRep");
            break;
        case PRO_LAYER_STATE:
            WriteLayerState(stateModel, reference, state);
            break;
        case PRO_EXPLD_STATE:
            // An explode-state reference in a state that is not exploded is skipped and does not
            // count as written.
            if (data.explode) {
                WriteExplodeState(stateModel, reference);
                explodeStateWritten = true;
                LogDetail("Got ExplodeState");
            }
            break;
        default:
            WriteCombstateRef(reference.type);
            break;
        }
    }
    return explodeStateWritten;
}

// An exploded state without an explode state among its references shows
// the explode state that activating it makes active.
void WriteActiveExplodeState(ProMdl stateModel, const ProCombstate& state)
{
    // Activation is what makes the explode state active, so it must come before the query; a
    // failed activation is reported, but the query still runs.
    CheckCommError(ProCombstateActivate(&state), "ProCombstateActivate");
    ProExpldstate explodeState = {};
    ProError status = ProExpldstateActiveGet(stateModel, &explodeState);
    CheckCommError(status, "ProExpldstateActiveGet");
    if (status == PRO_TK_NO_ERROR) {
        WriteExplodeState(stateModel, explodeState);
    }
}

void WriteStateDescription(ProMdl stateModel, const ProCombstate& state, StateData& data, bool isSimpRep,
                           int supplGeomState)
{
    LogScope scope("Get CombinedState" + WideNameToUtf8(data.name));
    currentParent->SetAttribute("isExplode", BoolText(data.explode));
    // Safe on null references, since CheckedSize gives 0 and the range is then empty.
    currentParent->SetAttribute("isXsec", BoolText(HasXsecReference(data.references.Data())));
    currentParent->SetAttribute("isSimpRep", BoolText(isSimpRep));
    // Any non-zero state reads as "true", while visible entities are written only for 1: a state
    // of 2 gives "true" here and no visible entities.
    currentParent->SetAttribute("isSuppGeomConstrainedByDetailTree", BoolText(supplGeomState != 0));
    bool explodeStateWritten = WriteStateReferences(stateModel, state, data);
    // The references are freed once their elements are written; nothing after this point in the
    // description reads them.
    CheckCommError(data.references.FreeNow(), "ProArrayFree");
    // An exploded state whose references wrote no explode state falls back to the one that
    // activation makes active.
    if (data.explode && !explodeStateWritten) {
        WriteActiveExplodeState(stateModel, state);
    }
}

void DescribeCombinedState(ProMdl model, int modelType, const ProCombstate& state)
{
    // Declared outside the element's scope so that the closing log, written after the element is
    // finished, can still use the name.
    StateData data;
    {
        ElementScope element("CombinedState");
        WriteModelitemAttributes(state);
        // A failed activation is only warned about; the state is still read and described.
        ProError activated = ProCombstateActivate(&state);
        if (activated != PRO_TK_NO_ERROR) {
            LogWarning("Failed to activate combined state {} err={}", GetModelitemName(state), activated);
        }
        LogDetail("Activated CombinedState");
        ReadStateData(state, data);
        ProMdl stateModel = GetCombinedStateSimprepModel(model, data.references.Data(), state);
        LogDetail("Got SimpRep for View");
        // Worked cases: a part state with no simplified-representation reference keeps stateModel
        // == model, so it is false; an assembly state with no such reference gets true, since
        // IsDefaultSimprepReferenced is false and the part test does not apply.
        bool isSimpRep = !(IsDefaultSimprepReferenced(data.references.Data()) ||
                           (modelType == PRO_MDL_PART && stateModel == model));
        int supplGeomState = 0;
        // An unreadable supplemental geometry state counts as 0, which writes "false" and no
        // visible entities.
        if (ProCombstateSupplGeomStateGet(&state, &supplGeomState) != PRO_TK_NO_ERROR) {
            supplGeomState = 0;
        }
        // Only the description depends on a good read; annotations and visible entities are still
        // written after a failed one.
        if (data.status == PRO_TK_NO_ERROR) {
            WriteStateDescription(stateModel, state, data, isSimpRep, supplGeomState);
        }
        WriteCombstateAnnotations(state, isSimpRep, data.explode);
        if (supplGeomState == 1) {
            WriteVisibleEntitiesWithQuilts(stateModel);
        }
    }
    LogDetail("Got CombinedState {}", WideNameToUtf8(data.name));
}

// Records that the state shows the annotation, in `shownAs` (the annotation
// as its simplified-representation part model owns it, when it does).
// Exploded and simplified-representation states write the graphics here; an
// entry keeps the last plain state that shows the annotation, or else the
// first state.
void RecordShownAnnotation(const ProCombstate& state, const ProModelitem& annotation, const ProModelitem& shownAs,
                           bool isSimpRep, bool explode)
{
    // Annotations of a variant-feature model are keyed by themselves; others are keyed by how the
    // simplified-representation part shows them.
    bool variant = IsVariantFeatureModel(annotation.owner);
    ItemKey key(variant ? annotation : shownAs);
    // emplace leaves an existing entry alone, and the next step overwrites it only for plain
    // states. With states A exploded, B plain and C exploded in that order, the entry becomes A,
    // then B, and stays B.
    combinedStateAnnotations.emplace(key, state);
    // IsShownInViews looks up this owner name later.
    modelsShownInViews.insert(GetOwnerModelName(shownAs));
    if (variant || (!explode && !isSimpRep)) {
        combinedStateAnnotations[key] = state;
    } else {
        // Exploded and simplified-representation states write the graphics at once, and not
        // through the map entry.
        WriteAnnotationGraphics(shownAs, false);
    }
}

void WriteStateAnnotation(const ProCombstate& state, const ProModelitem& annotation, int statusFlag, bool isSimpRep,
                          bool explode)
{
    ElementScope element("Annotation");
    WriteModelitemAttributes(annotation);
    element->SetAttribute("statusFlag", statusFlag);
    ProModelitem shownAs = AnnotationWithSimpRepPartOwner(state, annotation);
    ProBoolean inactive = PRO_B_FALSE;
    // A failed query counts as active, as one at 540 counts as shown, so read failures still
    // record the annotation.
    if (ProAnnotationIsInactive(&shownAs, &inactive) != PRO_TK_NO_ERROR) {
        inactive = PRO_B_FALSE;
    }
    element->SetAttribute("isInactive", inactive ? 1 : 0);
    ProBoolean shown = PRO_B_TRUE;
    if (ProAnnotationIsShown(&shownAs, nullptr, &shown) != PRO_TK_NO_ERROR) {
        shown = PRO_B_TRUE;
    }
    element->SetAttribute("isShown", shown ? 1 : 0);
    if (!inactive && shown) {
        RecordShownAnnotation(state, annotation, shownAs, isSimpRep, explode);
    }
    // -1 means no feature, and then the attribute is left out.
    int featureId = AnnotationFeatureId(annotation);
    if (featureId != -1) {
        element->SetAttribute("annotFeatId", featureId);
    }
}

}  // namespace

bool HasXsecReference(const ProModelitem* references)
{
    int count = CheckedSize(references);
    return std::any_of(references, references + count, [](const ProModelitem& r) { return r.type == PRO_XSEC; });
}

bool IsDefaultSimprepReferenced(const ProModelitem* references)
{
    const ProModelitem* simprep = FirstSimprepReference(references, CheckedSize(references));
    if (simprep == nullptr) {
        return false;
    }
    ProBoolean isDefault = PRO_B_FALSE;
    // True only when the call succeeds and reports a default representation.
    return ProSimprepIsDefault(simprep, &isDefault) == PRO_TK_NO_ERROR && isDefault == PRO_B_TRUE;
}

ProMdl GetCombinedStateSimprepModel(ProMdl model, const ProModelitem* references, const ProCombstate& state)
{
    ProMdlType type = -1;
    // Non-parts, and models of unreadable type, are described in themselves.
    if (ProMdlTypeGet(model, &type) != PRO_TK_NO_ERROR || type != PRO_MDL_PART) {
        return model;
    }
    const ProModelitem* simprep = FirstSimprepReference(references, ToolkitArraySize(references));
    if (simprep == nullptr) {
        return model;
    }
    int simprepType = -1;
    // A representation that cannot be told fully is not retrieved.
    if (ProSimprepTypeGet(simprep, &simprepType) != PRO_TK_NO_ERROR) {
        return model;
    }
    ProMdl retrieved = RetrieveInSimprep(*simprep, simprepType);
    // Nothing is recorded when retrieval gives nothing or gives the same model.
    if (retrieved == nullptr || retrieved == model) {
        return model;
    }
    // A later retrieval for the same state id replaces the earlier one.
    simpRepPartOwners[state.id] = retrieved;
    return retrieved;
}

void WriteViewAttributes(ProMdl model)
{
    ProMatrix view = {};
    ProError status = ProViewMatrixGet(model, nullptr, view);
    CheckCommError(status, "ProViewMatrixGet");
    // Each matrix is written only when it could be read; the window matrix failure is not passed
    // to CheckCommError.
    if (status == PRO_TK_NO_ERROR) {
        WriteMatrixAttribute("viewMatrix", view);
    }
    ProMatrix window = {};
    if (ProWindowCurrentMatrixGet(window) == PRO_TK_NO_ERROR) {
        WriteMatrixAttribute("windowMatrix", window);
    }
    // A fixed point of the screen, converted like every point.
    constexpr std::array<double, 3> kWindowCenter = {500, 423, 0};
    // Scaled by metresPerModelUnit like any point, so with a factor of 1 it reads "500 423 0".
    WritePointAttribute("windowCenter", kWindowCenter);
}

void WriteCombstateAnnotations(const ProCombstate& state, bool isSimpRep, bool explode)
{
    ToolkitArray<ProModelitem> annotations;
    ToolkitArray<int> statuses;
    ProError status = ProCombstateAnnotationsGet(&state, annotations.Out(), statuses.Out());
    // Both arrays take the one status of the single call.
    annotations.Fill(status);
    statuses.Fill(status);
    CheckCommError(status, "ProCombstateAnnotationsGet");
    // On failure no "CombstateAnnotations" element is written at all.
    if (status != PRO_TK_NO_ERROR) {
        return;
    }
    // Each annotation has its status value; a shorter list of values ends the list.
    int count = std::min(annotations.Size(), statuses.Size());
    ElementScope element("CombstateAnnotations");
    for (int i = 0; i < count; ++i) {
        WriteStateAnnotation(state, annotations[i], statuses[i], isSimpRep, explode);
    }
}

ProError WriteCombinedStates(ProMdl model)
{
    // Opened before the list is read, so a failed read leaves an empty "CombinedStates" element.
    ElementScope states("CombinedStates");
    LogScope scope("Traverse views");
    ToolkitArray<ProCombstate> list;
    ProError status = list.Fill(ProMdlCombstatesGet(model, list.Out()));
    CheckCommError(status, "ProMdlCombstatesGet");
    if (status != PRO_TK_NO_ERROR) {
        return status;
    }
    int count = CheckedSize(list.Data());
    ProMdlType modelType = -1;
    // After a failed type read modelType stays -1, so no state is treated as a part's.
    CheckCommError(ProMdlTypeGet(model, &modelType), "ProMdlTypeGet");
    for (int i = 0; i < count; ++i) {
        DescribeCombinedState(model, modelType, list[i]);
    }
    status = list.FreeNow();
    CheckCommError(status, "ProArrayFree");
    return status;
}
