// Screens as readable text for assertions: 25 lines of UTF-8 glyphs, and where colour
// matters 25 lines of attribute hex (two digits a cell, no separators).
#pragma once

#include <string>
#include <string_view>

#include "cells/video.h"
#include "screen/screen_image.h"

namespace vorlay::test {

std::string TextSnapshot(const Video& video);
std::string TextSnapshot(const ScreenImage& image);
std::string AttrSnapshot(const Video& video);
// Rows y1..y2 only, each line the columns x1..x2 (1-based, inclusive).
std::string TextRegion(const Video& video, int x1, int y1, int x2, int y2);
std::string AttrRegion(const Video& video, int x1, int y1, int x2, int y2);
// Text of one row, trailing blanks removed.
std::string RowText(const Video& video, int y);

// The 4000 bytes of the screen as they would be stored, for comparing with file records.
std::string ScreenBytes(const Video& video);

// Every cell that differs between two screens (or two images), one line each in reading
// order: "x,y c AA" with the glyph and attribute hex of `after`; empty when they agree.
std::string CellChanges(const Video& before, const Video& after);
std::string CellChanges(const ScreenImage& before, const ScreenImage& after);

// `piece` (a glyph in UTF-8, an attribute in hex) `times` over, for expected rows.
std::string Repeat(std::string_view piece, int times);

// Writes CP437 text into the buffer at (x, y) in attribute attr; for arranging fixtures.
void Put(Video& video, int x, int y, std::string_view text, std::uint8_t attr = 0x07);
// One cell by its code, for glyphs a test computes.
void PutCell(Video& video, int x, int y, std::uint8_t ch, std::uint8_t attr);
// Parses UTF-8 text into CP437 bytes (every glyph must be in the code page).
std::string Cp437(std::string_view utf8);

}  // namespace vorlay::test
