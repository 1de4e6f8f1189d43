// Colour changes as SGR escapes.
#include "formats/sgr_writer.h"

namespace vorlay::formats {

namespace {

// Works out which SGR parameters lead from the current colours to those of an attribute byte.
// Change starts the escape in a buffer, Of splits the attribute, and ArtParams or TerminalParams
// adds what differs through Param. Append does the same and then records the attribute as current,
// so a later equal one costs nothing. The view Change returns lies in that buffer and holds until
// the next call that builds a change.
constexpr std::uint8_t kBright = 0x08;

}  // namespace

// Art starts from known light grey on black, so an opening 07h writes nothing; a terminal's
// colours start unknown.
SgrWriter::SgrWriter(SgrDialect dialect, bool ice)
    : dialect_(dialect), ice_(ice), known_(dialect == SgrDialect::kArt), current_{7, 0, false} {}

SgrWriter::Colours SgrWriter::Of(std::uint8_t attr) const {
  const auto fg = static_cast<std::uint8_t>(attr & 0x0F);
  // All four high bits are the background here: 9Fh gives background 9 without blink, where the
  // line below gives background 1 with blink.
  if (dialect_ == SgrDialect::kTerminal && ice_) return {fg, static_cast<std::uint8_t>(attr >> 4), false};
  return {fg, static_cast<std::uint8_t>((attr >> 4) & 0x07), (attr & 0x80) != 0};
}

void SgrWriter::Param(unsigned value) {
  // The first two bytes are the escape and '[', so a separator is due only once a parameter
  // follows them.
  if (length_ > 2) buffer_[length_++] = ';';
  if (value >= 100) buffer_[length_++] = static_cast<char>('0' + value / 100);
  if (value >= 10) buffer_[length_++] = static_cast<char>('0' + value / 10 % 10);
  buffer_[length_++] = static_cast<char>('0' + value % 10);
}

// Art viewers know no "bold off" or "blink off": dropping either takes a reset first.
void SgrWriter::ArtParams(Colours from, Colours target) {
  if (!known_ || (from.blink && !target.blink) || ((from.fg & kBright) && !(target.fg & kBright))) {
    Param(0);
    // The comparisons below must start from the reset's colours: 1Fh to 17h writes 0 and then 44,
    // as the reset also cleared the background.
    from = {7, 0, false};
  }
  if ((target.fg & kBright) && !(from.fg & kBright)) Param(1);
  if (target.blink && !from.blink) Param(5);
  if ((target.fg & 7) != (from.fg & 7)) Param(30 + SgrColour(target.fg));
  if (target.bg != from.bg) Param(40 + SgrColour(target.bg));
}

void SgrWriter::TerminalParams(Colours from, Colours target) {
  const unsigned fg = (target.fg & kBright ? 90 : 30) + SgrColour(target.fg);
  const unsigned bg = (target.bg & kBright ? 100 : 40) + SgrColour(target.bg);
  if (!known_) {
    Param(0);
    if (target.blink) Param(5);
    Param(fg);
    Param(bg);
    return;
  }
  if (target.blink != from.blink) Param(target.blink ? 5 : 25);
  if (target.fg != from.fg) Param(fg);
  if (target.bg != from.bg) Param(bg);
}

std::string_view SgrWriter::Change(std::uint8_t attr) {
  if (known_ && attr == currentAttr_) return {};
  length_ = 2;
  buffer_[0] = '\x1b';
  buffer_[1] = '[';
  if (dialect_ == SgrDialect::kArt) {
    ArtParams(current_, Of(attr));
  } else {
    TerminalParams(current_, Of(attr));
  }
  if (length_ == 2) return {};
  buffer_[length_++] = 'm';
  return {buffer_, length_};
}

void SgrWriter::Append(std::string& out, std::uint8_t attr) {
  if (known_ && attr == currentAttr_) return;
  out += Change(attr);
  current_ = Of(attr);
  currentAttr_ = attr;
  known_ = true;
}

}  // namespace vorlay::formats
