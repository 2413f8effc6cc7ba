// Set datum tags: the item each one makes a datum of.
#include "ProSetdatumtag.h"
#include "item_lookup.h"
#include "session.h"

ProError ProSetdatumtagReferenceGet(const ProModelitem* tag, ProModelitem* reference)
{
    STANDIN_CALL("ProSetdatumtagReferenceGet");
    const AnnotationData* data = tag == nullptr || tag->type != PRO_SET_DATUM_TAG ? nullptr : standin::AnnotationOf(tag);
    if (data == nullptr || reference == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    if (!data->setDatumTag.hasReference) {
        return PRO_TK_E_NOT_FOUND;
    }
    *reference = {data->setDatumTag.referenceType, data->setDatumTag.referenceId, tag->owner};
    return PRO_TK_NO_ERROR;
}
