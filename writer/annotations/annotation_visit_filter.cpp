#include "writer/annotations/annotation_visit_filter.h"

#include <string_view>

#include "ProModelitem.h"
#include "core/translation_options.h"
#include "core/visit_guard.h"
#include "writer/annotations/item_key.h"
#include "writer/writer_state.h"

namespace {

bool RecordedInCombinedState(const ProModelitem& annotation)
{
    return combinedStateAnnotations.count(ItemKey(annotation)) > 0;
}

// The level is compared exactly: "all" is no level and shows nothing.
bool Visits(const ProModelitem& annotation)
{
    const std::string_view level = translationOptions.gdtLevel;
    if (level == "All") {
        return true;
    }
    if (level == "TopLevel") {
        return isTopComponent;
    }
    if (level == "DisplayedInViews") {
        // The top model's notes are described whatever its views show.
        return (isTopComponent && annotation.type == PRO_NOTE) || RecordedInCombinedState(annotation);
    }
    return false;
}

}  // namespace

ProError AnnotationVisitFilter(ProModelitem* annotation, ProAppData data)
{
    return GuardFilter(VisitDataOf<VisitContext>(data),
                       [&] { return Visits(*annotation) ? PRO_TK_NO_ERROR : PRO_TK_CONTINUE; });
}
