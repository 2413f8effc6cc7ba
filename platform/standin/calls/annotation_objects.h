// The records behind the annotation handles that the stand-in calls hand out.
#pragma once

#include "ProAnnotation.h"
#include "ProNote.h"
#include "model_data.h"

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

}  // namespace standin
