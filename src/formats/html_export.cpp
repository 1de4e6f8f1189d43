// Records to an HTML page.
#include "formats/html_export.h"

#include <string>

#include "cells/hex.h"
#include "formats/glyphs.h"
#include "formats/vga_palette.h"

namespace vorlay::formats {

namespace {

// Builds the page as one string: a head with the title and style sheet, then one pre element for
// each record. Style defines the classes f0 to f15, b0 to b15 and k, and Classes puts those names
// on the spans, so the two must agree. Free text such as the title is escaped here, while cell
// codes go through AppendGlyph, which escapes and converts them to UTF-8.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"') out += "&quot;";
    else out += c;
  }
  return out;
}

// With step-end timing nothing fades: the text keeps its colour until the 50% keyframe, then stays
// transparent to the end of the cycle.
std::string Style() {
  // A blink cycle of the VGA: 32 frames at 70 Hz, the first half shown.
  std::string css =
      "body{background:#000;margin:8px}\n"
      "pre{font-family:monospace;font-size:16px;line-height:1;margin:0 0 16px;display:table}\n"
      "@keyframes blink{50%{color:transparent}}\n"
      ".k{animation:blink 0.457s step-end infinite}\n";
  for (int i = 0; i < 16; ++i) {
    const Rgb c = kVgaPalette[i];
    // The closing brace and newline are included so that both rules below can share the string.
    const std::string colour = "#" + HexByte(c.r) + HexByte(c.g) + HexByte(c.b) + "}\n";
    css += ".f" + std::to_string(i) + "{color:" + colour;
    css += ".b" + std::to_string(i) + "{background:" + colour;
  }
  return css;
}

std::string Classes(std::uint8_t attr, bool ice) {
  // With iCE the background takes all four high bits, otherwise three: attribute CFh gives "f15
  // b12" with iCE and "f15 b4 k" without.
  const int bg = ice ? attr >> 4 : (attr >> 4) & 7;
  std::string classes = "f";
  classes += std::to_string(attr & 0x0F);
  classes += " b";
  classes += std::to_string(bg);
  if (!ice && (attr & 0x80)) classes += " k";
  return classes;
}

void AppendGlyph(std::string& out, std::uint8_t code) {
  if (code == '&') out += "&amp;";
  else if (code == '<') out += "&lt;";
  else if (code == '>') out += "&gt;";
  else out += GlyphUtf8(code);
}

void AppendScreen(std::string& out, const Record& record, bool ice) {
  out += "<pre>";
  for (int y = 0; y < kRows; ++y) {
    const std::uint8_t* row = record.data() + y * kRowBytes;
    // Has no increment of its own: the inner loop moves x over the run of equal attributes, and by
    // at least one cell, since the first matches itself. A row in one attribute becomes a single
    // span.
    for (int x = 0; x < kColumns;) {
      const std::uint8_t attr = row[x * 2 + 1];
      out += "<span class=\"" + Classes(attr, ice) + "\">";
      for (; x < kColumns && row[x * 2 + 1] == attr; ++x) AppendGlyph(out, row[x * 2]);
      out += "</span>";
    }
    out += '\n';
  }
  out += "</pre>\n";
}

}  // namespace

std::string ExportHtml(std::span<const Record> records, const ExportOptions& options) {
  // Falls back from the title to the file name, then to "Screen", so the title is not left empty.
  const std::string title = options.title.empty() ? (options.name.empty() ? "Screen" : options.name) : options.title;
  std::string out = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" + Escaped(title) +
                    "</title>\n<style>\n" + Style() + "</style>\n</head>\n<body>\n";
  for (const Record& record : records) AppendScreen(out, record, options.ice);
  out += "</body>\n</html>\n";
  return out;
}

}  // namespace vorlay::formats
