/*
 * Writes what an annotation's element exposes. When the element can be read, its name goes on the
 * enclosing element as "aeName", and an "AnnotationElem" follows with "Parameters" holding the
 * parameter visit's result as "myStatus". Otherwise only the parameters of the semantic-or-plain
 * element are written.
 */
#include "writer/annotations/annotation_element.h"

#include <tinyxml.h>

#include "writer/element_scope.h"
#include "writer/item_identity_attributes.h"
#include "writer/model_getters.h"
#include "writer/parameters.h"
#include "writer/writer_state.h"

void WriteAnnotationElement(const ProAnnotation& annotation)
{
    ProAnnotationElem element = {};
    if (ProAnnotationElementGet(&annotation, &element) == PRO_TK_NO_ERROR) {
        currentParent->SetAttribute("aeName", GetModelitemName(element));
        ElementScope annotationElem("AnnotationElem");
        WriteModelitemAttributes(element);
        ElementScope parameters("Parameters");
        parameters->SetAttribute("myStatus", VisitParameters(element));
        return;
    }
    // Cleared so the second lookup does not start from whatever the failed call left.
    element = {};
    if (ProAnnotationElementOrSAElementGet(&annotation, &element) == PRO_TK_NO_ERROR) {
        ElementScope parameters("Parameters");
        VisitParameters(element);
    }
}
