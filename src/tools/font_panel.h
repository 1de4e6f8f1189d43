// The font panel of the lettering tool: the fonts found, one highlighted, with a line of
// lettering in that font beneath the list and, for TheDraw outline fonts, the outline
// style. A font that cannot be read is listed with why, but cannot be taken.
#pragma once

#include <cstddef>
#include <span>

#include "core/editor.h"
#include "fonts/font_list.h"

namespace vorlay {

// Covers the screen (kept in panelImage) until Enter takes a readable font or Esc cancels,
// and returns that key; the screen and the cursor come back as they were either way. It
// opens on the font taken last in this session (state.lettering), else on the first
// readable one. On Enter `taken` is the font's place in `fonts` and state.lettering names
// it with the outline style chosen.
Key PickFont(Editor& ed, std::span<const fonts::FontEntry> fonts, std::size_t& taken);

}  // namespace vorlay
