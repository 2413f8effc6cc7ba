#include "associations.h"

#include <tinyxml.h>

#include "ProModelitem.h"
#include "element_scope.h"
#include "model_getters.h"
#include "modelitem_attributes.h"
#include "writer_state.h"

void WriteAssociations()
{
    ElementScope associations("Associations");
    for (const ReferencedItem& entry : visitedItemKeys) {
        WriteAssociation("Association", entry);
    }
}

void WriteAssociation(const char* elementName, const ReferencedItem& entry)
{
    ElementScope association(elementName);
    WriteModelitemAttributes(entry.item);
    if (entry.item.type == PRO_FEATURE) {
        association->SetAttribute("featureType", GetFeatureTypeName(entry.item));
    }
    if (!entry.compPath.empty()) {
        association->SetAttribute("compPath", entry.compPath);
    }
}
