// Background and foreground colour pickers and the block colour menu. Recolouring is
// attribute replacement: in the target rectangle, cells whose attribute equals the old
// one get it with only the chosen bits replaced.
#pragma once

#include "core/editor.h"

namespace vorlay {

void PickBackground(Editor& ed);
void PickForeground(Editor& ed);
void BlockColourMenu(Editor& ed);

}  // namespace vorlay
