// Notes without placement, which the session keeps inactive and hidden, are
// put on a flat-to-screen annotation plane, shown and added to the active
// combined state before they are described.
#pragma once

#include "ProNote.h"

// Converts a note that is hidden, inactive and has no placement; true when
// it did.
bool ConvertNoteToFlatToScreen(const ProNote& note);

// Places a converted note again, shows it and adds it to the active combined
// state once more.
void ShowNoteInActiveCombinedState(const ProNote& note);
