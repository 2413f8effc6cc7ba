/*
 * Builds the lookup tables in model.indexes from the model's lists once they are read. Most lists
 * are keyed by item id. Parameters are keyed by name, with a separate table for each owning list.
 * Annotations and state references are keyed by type and id, and occurrence records by their
 * component path. Each entry holds a record's address, so the lists must not be resized or
 * replaced afterwards. IndexModelItems is the only function outside the anonymous namespace; each
 * helper fills one kind of table.
 */
#include "platform/standin/model/model_indexing.h"

namespace standin {
namespace {

template <typename Item>
void IndexById(ItemIndex<Item>& index, std::vector<Item>& items)
{
    for (Item& item : items) {
        index.Add(item.id, &item);
    }
}

void IndexParameters(ItemIndexes& indexes, const std::vector<ParameterData>& parameters)
{
    // The table is chosen by the list's own address. The model's parameters, each feature's and
    // each annotation element's therefore get separate name tables, so equal names in different
    // lists do not clash.
    auto& byName = indexes.parameters[&parameters];
    for (const ParameterData& parameter : parameters) {
        byName.Add(parameter.name, &parameter);
    }
}

// Records that a model lists for occurrences, by their component paths.
template <typename Record>
void IndexByPath(ItemIndex<const Record, std::string>& index, const std::vector<Record>& records)
{
    for (const Record& record : records) {
        // The key is built from the whole component id path, so two records for the same component
        // at different paths get different keys.
        index.Add(PathKey(record.componentIds.data(), record.componentIds.size()), &record);
    }
}

void IndexAnnotations(ProMdlObject& model)
{
    for (AnnotationData& annotation : model.annotations) {
        // Type and id are combined because annotation ids repeat across annotation types;
        // ReadAnnotations only rejects a repeated pair.
        model.indexes.annotations.Add(TypedIdKey(annotation.type, annotation.id), &annotation);
        // Only annotations that carry an element get an element-id entry and a parameter table.
        if (annotation.hasElement) {
            model.indexes.annotationsByElement.Add(annotation.element.id, &annotation);
            IndexParameters(model.indexes, annotation.element.parameters);
        }
    }
}

void IndexStateReferences(ProMdlObject& model)
{
    for (CombinedStateData& state : model.combinedStates) {
        // The references of all combined states share one table, keyed by each reference's type
        // and id.
        for (StateReferenceData& reference : state.references) {
            model.indexes.stateReferences.Add(TypedIdKey(reference.type, reference.id), &reference);
        }
    }
}

void IndexQuiltSurfaces(ProMdlObject& model)
{
    for (QuiltData& quilt : model.quilts) {
        // The surfaces of all quilts go into one table, kept apart from the model's own surfaces
        // table.
        IndexById(model.indexes.quiltSurfaces, quilt.surfaces);
    }
}

}  // namespace

void IndexModelItems(ProMdlObject& model)
{
    ItemIndexes& indexes = model.indexes;
    IndexParameters(indexes, model.parameters);
    IndexById(indexes.features, model.features);
    for (const FeatureData& feature : model.features) {
        IndexParameters(indexes, feature.parameters);
    }
    IndexById(indexes.surfaces, model.surfaces);
    IndexQuiltSurfaces(model);
    IndexById(indexes.simplifiedReps, model.simplifiedReps);
    IndexById(indexes.combinedStates, model.combinedStates);
    IndexStateReferences(model);
    IndexAnnotations(model);
    IndexById(indexes.axes, model.axes);
    IndexById(indexes.csys, model.csys);
    IndexById(indexes.points, model.points);
    IndexById(indexes.curves, model.curves);
    IndexById(indexes.edges, model.edges);
    IndexById(indexes.quilts, model.quilts);
    IndexById(indexes.layers, model.layers);
    IndexById(indexes.crossSections, model.crossSections);
    IndexById(indexes.explodeStates, model.explodeStates);
    for (const ExplodeStateData& state : model.explodeStates) {
        // Each explode state gets its own path table, chosen by the state's address, so one
        // component path can appear in several states.
        IndexByPath(indexes.explodedComponents[&state], state.components);
    }
    IndexByPath(indexes.occurrenceColors, model.occurrenceColors);
    IndexByPath(indexes.displayedEntities, model.displayedEntities);
    IndexById(indexes.bodies, model.bodies);
    IndexById(indexes.cables, model.cables);
    IndexById(indexes.layerStates, model.layerStates);
}

}  // namespace standin
