// "Notes": one "Note" per note of the model that the annotation visit filter
// lets through.
#pragma once

#include <string>

#include "ProNote.h"
#include "ProTypes.h"

// Under currentParent; gives the status of the note visit.
ProError WriteNotes(ProMdl model);

// The visit action: one "Note"; always goes on.
ProError WriteNote(ProNote* note, ProError status, ProAppData data);

// The lines joined by newlines as the attribute `name` on currentParent,
// after "numberOfLinesOfText" when `withCount`; gives the number of lines.
// `lines` (a toolkit array) may be null.
int WriteTextLines(ProWchar* const* lines, const char* name, bool withCount);

// One "Envelope" with the line number and its four corners.
void WriteLineEnvelope(int lineNumber, const ProLineEnvelope envelope);
