// Pen changes as pieces: SGR parameters ("1", "31") are merged into one sequence, any
// other string goes out whole in its place.
#include "terminal/pen_changes.h"

#include <string_view>

namespace vorlay {

namespace {

// The parameters of a plain SGR sequence ("\x1b[1;31m" gives "1;31", "\x1b[m" gives "").
std::optional<std::string_view> SgrParameters(std::string_view bytes) {
  if (bytes.size() < 3 || bytes.substr(0, 2) != "\x1b[" || bytes.back() != 'm') return std::nullopt;
  // The view points into `bytes`, so the caller's string must outlive it. For the 7 bytes of
  // "\x1b[1;31m" it covers the 4 from offset 2.
  const std::string_view parameters = bytes.substr(2, bytes.size() - 3);
  for (char ch : parameters) {
    // Two sequences in a row fail here on the second ESC, so such a string is sent whole rather
    // than merged.
    if ((ch < '0' || ch > '9') && ch != ';') return std::nullopt;
  }
  return parameters;
}

}  // namespace

Pen PenOf(const CellStyle& style) {
  if (style.invisible) return Pen{};
  return Pen{style.fg, style.bg, style.bold, style.blink, style.underline, style.reverse};
}

PenChanges::PenChanges(const TerminalCaps& caps)
    : bold_(Of(caps.bold)), blink_(Of(caps.blink)), underline_(Of(caps.underline)), reverse_(Of(caps.reverse)) {
  for (int colour = 0; colour < 16; ++colour) foreground_[colour] = Of(caps.foreground[colour]);
  for (int colour = 0; colour < 16; ++colour) background_[colour] = Of(caps.background[colour]);
  // A reset such as "\x1b(B\x1b[m" or "\x1b[m\x0f" also picks the character set; that
  // part goes out with the first reset only, as nothing we send changes the set again.
  const std::size_t start = caps.reset.find("\x1b[");
  const std::size_t end = start == std::string::npos ? start : caps.reset.find('m', start);
  // For "\x1b(B\x1b[m" start is 3 and end is 5: "\x1b(B" goes to resetOnce_ and the empty
  // parameter list becomes "0" in reset_.
  const std::optional<std::string_view> resetSgr =
      end == std::string::npos ? std::nullopt
                               : SgrParameters(std::string_view(caps.reset).substr(start, end + 1 - start));
  if (resetSgr) {
    resetOnce_ = {caps.reset.substr(0, start) + caps.reset.substr(end + 1), false};
    // The explicit "0" matters because Pieces::Add skips empty pieces, which would lose the reset.
    reset_ = {resetSgr->empty() ? "0" : std::string(*resetSgr), true};
  } else {
    reset_ = {caps.reset, false};
  }
  bool plain = resetSgr.has_value() && !caps.foreground[0].empty();
  // A missing attribute or background string does not count against the terminal, but each of the
  // 16 foregrounds must be present and plain SGR.
  for (const Piece* piece : {&bold_, &blink_, &underline_, &reverse_}) plain = plain && (piece->bytes.empty() || piece->sgr);
  for (const Piece& colour : foreground_) plain = plain && colour.sgr;
  for (const Piece& colour : background_) plain = plain && (colour.bytes.empty() || colour.sgr);
  ecma48_ = plain;
}

PenChanges::Piece PenChanges::Of(const std::string& capability) {
  const std::optional<std::string_view> parameters = SgrParameters(capability);
  // A bare "\x1b[m" is kept as whole bytes, because as an empty parameter it would be skipped by
  // Pieces::Add.
  if (parameters && !parameters->empty()) return {std::string(*parameters), true};
  return {capability, false};
}

void PenChanges::AddSwitchedOn(Pieces& pieces, const Pen& from, const Pen& to) const {
  if (to.bold && !from.bold) pieces.Add(bold_);
  if (to.blink && !from.blink) pieces.Add(blink_);
  if (to.underline && !from.underline) pieces.Add(underline_);
  if (to.reverse && !from.reverse) pieces.Add(reverse_);
  // A colour of -1 adds nothing here. Going back to the terminal's own colour is left to the reset
  // or to the 39 and 49 of Incremental.
  if (to.fg >= 0 && to.fg != from.fg) pieces.Add(foreground_[to.fg & 15]);
  if (to.bg >= 0 && to.bg != from.bg) pieces.Add(background_[to.bg & 15]);
}

// Switching off only what `to` lacks; false where that needs a parameter the terminal
// may not have.
bool PenChanges::Incremental(Pieces& pieces, const Pen& from, const Pen& to) const {
  // These are static because Pieces stores pointers, and the caller reads them after this function
  // has returned.
  static const Piece kBoldOff{"22", true};
  static const Piece kUnderlineOff{"24", true};
  static const Piece kBlinkOff{"25", true};
  static const Piece kReverseOff{"27", true};
  static const Piece kDefaultForeground{"39", true};
  static const Piece kDefaultBackground{"49", true};
  const bool switchesOff = (from.bold && !to.bold) || (from.blink && !to.blink) ||
                           (from.underline && !to.underline) || (from.reverse && !to.reverse) ||
                           (from.fg >= 0 && to.fg < 0) || (from.bg >= 0 && to.bg < 0);
  // Returning before anything is added leaves `pieces` empty, and Append then uses the reset.
  // Changes that only switch things on are still possible on such a terminal.
  if (switchesOff && !ecma48_) return false;
  if (from.bold && !to.bold) pieces.Add(kBoldOff);
  if (from.blink && !to.blink) pieces.Add(kBlinkOff);
  if (from.underline && !to.underline) pieces.Add(kUnderlineOff);
  if (from.reverse && !to.reverse) pieces.Add(kReverseOff);
  if (from.fg >= 0 && to.fg < 0) pieces.Add(kDefaultForeground);
  if (from.bg >= 0 && to.bg < 0) pieces.Add(kDefaultBackground);
  AddSwitchedOn(pieces, from, to);
  return true;
}

void PenChanges::Append(std::string& out, const std::optional<Pen>& from, const Pen& to) const {
  if (from && *from == to) return;
  // The longest list is eight pieces (two for the reset, four attributes, two colours), which fits
  // the 12 places in Pieces. A new attribute or colour must keep within that.
  Pieces afterReset;
  if (!from) afterReset.Add(resetOnce_);
  afterReset.Add(reset_);
  AddSwitchedOn(afterReset, Pen{}, to);
  Pieces changes;
  // Dropping bold while keeping a foreground of "31" costs 5 bytes as "\x1b[22m" against 7 as
  // "\x1b[0;31m", so the incremental form wins. Dropping bold, underline and the foreground costs
  // 11 against the 4 of "\x1b[0m", so the reset wins. A tie goes to the incremental form.
  if (from && Incremental(changes, *from, to) && changes.Size() <= afterReset.Size()) {
    changes.AppendTo(out);
  } else {
    afterReset.AppendTo(out);
  }
}

// Must count exactly what AppendTo writes, or Append picks the longer form. The pieces "0", "1"
// and "31" count 3, 2 and 3, plus 1 for the closing "m": the 9 bytes of "\x1b[0;1;31m".
std::size_t PenChanges::Pieces::Size() const {
  std::size_t size = 0;
  bool inSgr = false;
  for (int i = 0; i < count_; ++i) {
    const Piece& piece = *items_[i];
    if (piece.sgr) size += inSgr ? 1 : 2;  // ";" between parameters, or "\x1b[" before the first
    if (!piece.sgr && inSgr) size += 1;    // the "m" that ends a merged sequence
    size += piece.bytes.size();
    inSgr = piece.sgr;
  }
  return size + (inSgr ? 1 : 0);
}

// Runs of SGR pieces share one sequence. A raw piece between them closes it with "m" first, and
// the next SGR piece opens a new one.
void PenChanges::Pieces::AppendTo(std::string& out) const {
  bool inSgr = false;
  for (int i = 0; i < count_; ++i) {
    const Piece& piece = *items_[i];
    if (piece.sgr) out += inSgr ? ";" : "\x1b[";
    if (!piece.sgr && inSgr) out += 'm';
    out += piece.bytes;
    inSgr = piece.sgr;
  }
  if (inSgr) out += 'm';
}

}  // namespace vorlay
