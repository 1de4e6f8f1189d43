// At start-up, before anything else is shown: each recovery file that a Vorlay which has
// ended left behind is offered in turn, newest first, its screen on the display under a
// panel that says where it came from and when it was kept. R restores it, as an unsaved
// change of the file and record it came from (which become current again), and ends the
// offers; D discards it; any other key keeps it for a later start. A file that cannot be
// used is named with the reason and left where it is.
#pragma once

#include "core/editor.h"

namespace vorlay {

// True when a screen was restored; the cursor then stands where it stood.
bool OfferRecoveries(Editor& ed);

}  // namespace vorlay
