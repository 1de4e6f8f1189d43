// The chart of all 256 characters (F2 inside the tools).
#pragma once

#include "core/editor.h"

namespace vorlay {

// Shows the chart until Enter (arms the character under the cursor in pickedChar and
// charPicked) or Esc, and returns that key. When a character is armed already, disarms
// it without showing the chart and returns no key.
Key PickChar(Editor& ed);

}  // namespace vorlay
