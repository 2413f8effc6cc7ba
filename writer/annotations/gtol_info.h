// What the newer interface of a geometric tolerance adds to its "Gtol" on
// every release: type, owner, attachment leaders, value and datum texts,
// matching set datum tags, symbols and, with -qip, the text envelopes.
#pragma once

#include <string>
#include <vector>

#include "ProGtol.h"

// Onto currentParent (the "Gtol"); always 0.
ProError WriteGtolInfo(const ProGtol& gtol);

// The rows of a composite frame; the status of ProGtolCompositeGet. Appends
// the datum names it writes to `datumNames`, in writing order.
ProError WriteCompositeGtolRows(const ProGtol& gtol, std::vector<std::u16string>& datumNames);

// The single-row form; the status of ProGtolDatumReferencesGet.
ProError WriteGtolValueAndDatums(const ProGtol& gtol, std::vector<std::u16string>& datumNames);

// The selections of the attachment's leaders.
ProError AddGtolAttachLeaders(ProGtolAttach attachment);
