#include "pmi_sections.h"

#include "dimensions.h"
#include "gtols.h"
#include "notes.h"
#include "set_datum_tags.h"
#include "surface_finishes.h"
#include "symbol_instances.h"

void WritePmiSections(ProMdl model)
{
    WriteSetDatumTags(model);
    WriteGtols(model);
    WriteSurfaceFinishes(model);
    WriteDimensions(model);
    WriteNotes(model);
    WriteSymbolInstances(model);
}
