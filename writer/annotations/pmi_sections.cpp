/*
 * Calls the six section writers one after another for the same model; a status returned by one
 * writer does not keep the later writers from running.
 */
#include "writer/annotations/pmi_sections.h"

#include "writer/annotations/dimensions.h"
#include "writer/annotations/gtols.h"
#include "writer/annotations/notes.h"
#include "writer/annotations/set_datum_tags.h"
#include "writer/annotations/surface_finishes.h"
#include "writer/annotations/symbol_instances.h"

void WritePmiSections(ProMdl model)
{
    WriteSetDatumTags(model);
    WriteGtols(model);
    WriteSurfaceFinishes(model);
    WriteDimensions(model);
    WriteNotes(model);
    WriteSymbolInstances(model);
}
