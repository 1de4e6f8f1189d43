// Lettering mode (Alt-T): a font taken from the font panel, then typed text drawn in it at
// the cursor, line of lettering under line of lettering.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/editor.h"
#include "fonts/lettering_font.h"

namespace vorlay {

// What has been lettered: in which font and ink, where (the first letter's top-left, the
// cursor when the typing began), and the text typed, one string for each line of
// lettering; the last is the line being typed, and only the first may be empty.
struct Lettering {
  const fonts::LetteringFont* font = nullptr;
  fonts::Ink ink;
  int x = 1;
  int y = 1;
  std::vector<std::u32string> lines;
};

// Returns the Enter that keeps the lettering or the Esc that takes it all back (in the
// font panel too).
Key LetteringMode(Editor& ed);
// Keeps the screen in backupImage, the background of every letter.
Lettering BeginLettering(Editor& ed, const fonts::LetteringFont& font, const fonts::Ink& ink);
// The letter of typed code `code` after the others, on the next line of lettering when it
// would run past column 80. A character the font has no letter for is not taken, nor one
// whose line would start below the screen.
void TypeLetter(Editor& ed, Lettering& lettering, std::uint8_t code);
// Takes the last letter off, and with it its line when that was the line's only one.
void LetteringBackspace(Editor& ed, Lettering& lettering);

}  // namespace vorlay
