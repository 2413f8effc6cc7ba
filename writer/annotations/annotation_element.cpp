#include "annotation_element.h"

#include <tinyxml.h>

#include "element_scope.h"
#include "model_getters.h"
#include "item_identity_attributes.h"
#include "parameters.h"
#include "writer_state.h"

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
    element = {};
    if (ProAnnotationElementOrSAElementGet(&annotation, &element) == PRO_TK_NO_ERROR) {
        ElementScope parameters("Parameters");
        VisitParameters(element);
    }
}
