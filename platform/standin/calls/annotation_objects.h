// The records behind the annotation handles that the stand-in calls hand out.
#pragma once

#include "ProAnnotation.h"
#include "ProNote.h"
#include "platform/standin/model/model_data.h"

struct ProTextStyleObject {
    bool hasHeight = false;
    double height = 0.0;
};

struct ProGraphicentityObject {
    GraphicEntityData data;
};

struct ProNoteAttachObject {
    int planeId = 0;  // 0: no plane
    ProMdl base = nullptr;  // the note's model, which the plane and the leaders belong to
    std::vector<SelectionData> leaders;
};

namespace standin {

// The item type of annotation planes; the id is the plane's place in its
// model's annotationPlaneTypes, from 1.
enum : int { ITEM_TYPE_ANNOTATION_PLANE = 10001 };

// A new toolkit array of annotation references with new references and
// collections; `base` is the model the file's names are relative to. Free it
// with ProAnnotationreferencearrayFree.
ProAnnotationReference* NewAnnotationReferenceArray(ProMdl base,
                                                    const std::vector<AnnotationReferenceData>& references);

// The annotations of one item type of a model, as visit records.
std::vector<ProModelitem> AnnotationsOfType(ProMdl model, int type);

}  // namespace standin
