// The stand-ins: letters lose their accents, Greek letters become the Latin ones they look
// like, lines become - | = and +, shades and blocks # : and ., arrows ^ v < >.
#include "terminal/ascii_glyphs.h"

#include <array>
#include <string_view>

namespace vorlay {

namespace {

// One code page 437 code and the character that draws it once the terminal has its graphic set
// switched on.
struct Drawing {
  std::uint8_t code;
  char vt100;
};

// Single and double lines alike: the VT100's set has only single ones.
constexpr std::array kLineDrawing = {
    Drawing{4, '`'},   Drawing{7, '~'},   Drawing{24, '-'},  Drawing{25, '.'},  Drawing{26, '+'},
    Drawing{27, ','},  Drawing{156, '}'}, Drawing{176, 'h'}, Drawing{177, 'a'}, Drawing{179, 'x'},
    Drawing{180, 'u'}, Drawing{181, 'u'}, Drawing{182, 'u'}, Drawing{183, 'k'}, Drawing{184, 'k'},
    Drawing{185, 'u'}, Drawing{186, 'x'}, Drawing{187, 'k'}, Drawing{188, 'j'}, Drawing{189, 'j'},
    Drawing{190, 'j'}, Drawing{191, 'k'}, Drawing{192, 'm'}, Drawing{193, 'v'}, Drawing{194, 'w'},
    Drawing{195, 't'}, Drawing{196, 'q'}, Drawing{197, 'n'}, Drawing{198, 't'}, Drawing{199, 't'},
    Drawing{200, 'm'}, Drawing{201, 'l'}, Drawing{202, 'v'}, Drawing{203, 'w'}, Drawing{204, 't'},
    Drawing{205, 'q'}, Drawing{206, 'n'}, Drawing{207, 'v'}, Drawing{208, 'v'}, Drawing{209, 'w'},
    Drawing{210, 'w'}, Drawing{211, 'm'}, Drawing{212, 'm'}, Drawing{213, 'l'}, Drawing{214, 'l'},
    Drawing{215, 'n'}, Drawing{216, 'n'}, Drawing{217, 'j'}, Drawing{218, 'l'}, Drawing{219, '0'},
    Drawing{227, '{'}, Drawing{241, 'g'}, Drawing{242, 'z'}, Drawing{243, 'y'}, Drawing{248, 'f'},
    Drawing{249, '~'}, Drawing{250, '~'},
};

// Codes 0-31, then 127-255.
constexpr std::string_view kLow = " oOv****#o#mfdd*><|!PS_|^v><L-^v";
// Indexed by code - 127, so position matters: after the single entry for 127, each piece holds 16
// codes. Code 196 is index 69, the fifth character of the 192-207 piece, '-'.
constexpr std::string_view kHigh =
    "^"                                  // 127 ⌂
    "CueaaaaceeeiiiAA"                   // 128-143
    "EaAooouuyOUcLYPf"                   // 144-159
    "aiounNao?--//!<>"                   // 160-175
    ".:#|++++++|+++++"                   // 176-191
    "++++-++++++++=++"                   // 192-207
    "+++++++++++#_[]\""                  // 208-223
    "aBGpSsutFOOd8fen"                   // 224-239
    "=+><()/~o..vn2# ";                  // 240-255
static_assert(kLow.size() == 32 && kHigh.size() == 129);

}  // namespace

std::optional<char> LineDrawingOf(std::uint8_t code) {
  // A plain search, so the table's order carries no meaning; a code should appear once, since the
  // first match wins.
  for (const Drawing& entry : kLineDrawing) {
    if (entry.code == code) return entry.vt100;
  }
  // No graphic character exists for this code, for example 65 ('A'); AsciiStandIn has an answer
  // for each code.
  return std::nullopt;
}

char AsciiStandIn(std::uint8_t code) {
  if (code < 32) return kLow[code];
  // Codes 32-126 are printable ASCII already and stand for themselves; 127 belongs to kHigh.
  if (code < 127) return static_cast<char>(code);
  return kHigh[code - 127];
}

}  // namespace vorlay
