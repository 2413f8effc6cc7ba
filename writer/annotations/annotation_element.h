// The annotation's element: "aeName" and "AnnotationElem" with its
// "Parameters", or only the "Parameters" of a semantic annotation's element.
#pragma once

#include "ProAnnotation.h"

void WriteAnnotationElement(const ProAnnotation& annotation);
