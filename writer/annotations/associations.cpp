/*
 * Writes one XML element per referenced item in visitedItemKeys, with identity attributes and
 * type-specific extras. A feature item starts a surface visit whose action writes each surface
 * under the same element name, which reaches the action through AssociationVisit.
 */
#include "writer/annotations/associations.h"

#include <tinyxml.h>

#include "ProFeature.h"
#include "ProModelitem.h"
#include "core/visit_guard.h"
#include "writer/attribute_format.h"
#include "writer/element_scope.h"
#include "writer/feature_geomitems.h"
#include "writer/item_identity_attributes.h"
#include "writer/model_getters.h"
#include "writer/writer_state.h"

namespace {

// What the surface visit of a feature association hands on: the name of the
// elements to write.
struct AssociationVisit : VisitContext {
    // Read by the action to name each surface's element.
    const char* elementName = nullptr;
};

}  // namespace

ProError WriteGeomitemAssociationAction(ProGeomitem* item, ProError, ProAppData data)
{
    auto& visit = VisitDataOf<AssociationVisit>(data);
    return GuardAction(visit, [&] {
        // Surfaces found by the visit carry no component path.
        WriteAssociation(visit.elementName, {*item, std::string()});
        return PRO_TK_NO_ERROR;
    });
}

void WriteAssociations()
{
    ElementScope associations("Associations");
    for (const ReferencedItem& entry : visitedItemKeys) {
        WriteAssociation("Association", entry);
    }
}

void WriteAssociation(const char* elementName, const ReferencedItem& entry)
{
    {
        // Scoped so the item's element closes before its surfaces are written, which makes them
        // siblings: a feature with 3 surfaces gives 4 elements.
        ElementScope association(elementName);
        WriteModelitemAttributes(entry.item);
        if (entry.item.type == PRO_SURFACE) {
            association->SetAttribute("isDatumPlane", BoolText(IsDatumPlaneSurface(entry.item)));
        }
        if (entry.item.type == PRO_FEATURE) {
            association->SetAttribute("featureType", GetFeatureTypeName(entry.item));
        }
        // Items added without a path write no "compPath".
        if (!entry.compPath.empty()) {
            association->SetAttribute("compPath", entry.compPath);
        }
    }
    if (entry.item.type == PRO_FEATURE) {
        // Each surface of the feature follows it as an element of its own.
        AssociationVisit visit;
        visit.elementName = elementName;
        RunVisit(visit, "ProFeatureGeomitemVisit", [&](ProAppData data) {
            return ProFeatureGeomitemVisit(&entry.item, PRO_SURFACE, WriteGeomitemAssociationAction, nullptr, data);
        });
    }
}
