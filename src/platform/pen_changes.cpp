// Pen changes as pieces: SGR parameters ("1", "31") are merged into one sequence, any
// other string goes out whole in its place.
#include "platform/pen_changes.h"

namespace vorlay {

namespace {

// The parameters of a plain SGR sequence ("\x1b[1;31m" gives "1;31", "\x1b[m" gives "").
std::optional<std::string_view> SgrParameters(std::string_view bytes) {
  if (bytes.size() < 3 || bytes.substr(0, 2) != "\x1b[" || bytes.back() != 'm') return std::nullopt;
  const std::string_view parameters = bytes.substr(2, bytes.size() - 3);
  for (char ch : parameters) {
    if ((ch < '0' || ch > '9') && ch != ';') return std::nullopt;
  }
  return parameters;
}

constexpr std::string_view kBoldOff = "22";
constexpr std::string_view kUnderlineOff = "24";
constexpr std::string_view kBlinkOff = "25";
constexpr std::string_view kReverseOff = "27";
constexpr std::string_view kDefaultForeground = "39";
constexpr std::string_view kDefaultBackground = "49";

}  // namespace

Pen PenOf(const CellStyle& style) {
  if (style.invisible) return Pen{};
  return Pen{style.fg, style.bg, style.bold, style.blink, style.underline, style.reverse};
}

PenChanges::PenChanges(const TerminalCaps& caps) : caps_(caps) {
  // A reset such as "\x1b(B\x1b[m" or "\x1b[m\x0f" also picks the character set; that
  // part goes out with the first reset only, as nothing we send changes the set again.
  const std::size_t start = caps.reset.find("\x1b[");
  const std::size_t end = start == std::string::npos ? start : caps.reset.find('m', start);
  const std::optional<std::string_view> resetSgr =
      end == std::string::npos ? std::nullopt
                               : SgrParameters(std::string_view(caps.reset).substr(start, end + 1 - start));
  if (resetSgr) {
    resetOnce_ = caps.reset.substr(0, start) + caps.reset.substr(end + 1);
    reset_ = {resetSgr->empty() ? std::string_view("0") : *resetSgr, true};
  } else {
    reset_ = {caps.reset, false};
  }
  bool plain = resetSgr.has_value() && !caps.foreground[0].empty();
  for (const std::string* piece : {&caps.bold, &caps.blink, &caps.underline, &caps.reverse}) {
    plain = plain && (piece->empty() || Of(*piece).sgr);
  }
  for (const std::string& colour : caps.foreground) plain = plain && Of(colour).sgr;
  for (const std::string& colour : caps.background) plain = plain && Of(colour).sgr;
  ecma48_ = plain;
}

PenChanges::Piece PenChanges::Of(const std::string& capability) const {
  const std::optional<std::string_view> parameters = SgrParameters(capability);
  if (parameters && !parameters->empty()) return {*parameters, true};
  return {capability, false};
}

void PenChanges::AddSwitchedOn(Pieces& pieces, const Pen& from, const Pen& to) const {
  if (to.bold && !from.bold) pieces.Add(Of(caps_.bold));
  if (to.blink && !from.blink) pieces.Add(Of(caps_.blink));
  if (to.underline && !from.underline) pieces.Add(Of(caps_.underline));
  if (to.reverse && !from.reverse) pieces.Add(Of(caps_.reverse));
  if (to.fg >= 0 && to.fg != from.fg) pieces.Add(Of(caps_.foreground[to.fg & 15]));
  if (to.bg >= 0 && to.bg != from.bg) pieces.Add(Of(caps_.background[to.bg & 7]));
}

// Switching off only what `to` lacks; false where that needs a parameter the terminal
// may not have.
bool PenChanges::Incremental(Pieces& pieces, const Pen& from, const Pen& to) const {
  const bool switchesOff = (from.bold && !to.bold) || (from.blink && !to.blink) ||
                           (from.underline && !to.underline) || (from.reverse && !to.reverse) ||
                           (from.fg >= 0 && to.fg < 0) || (from.bg >= 0 && to.bg < 0);
  if (switchesOff && !ecma48_) return false;
  if (from.bold && !to.bold) pieces.Add({kBoldOff, true});
  if (from.blink && !to.blink) pieces.Add({kBlinkOff, true});
  if (from.underline && !to.underline) pieces.Add({kUnderlineOff, true});
  if (from.reverse && !to.reverse) pieces.Add({kReverseOff, true});
  if (from.fg >= 0 && to.fg < 0) pieces.Add({kDefaultForeground, true});
  if (from.bg >= 0 && to.bg < 0) pieces.Add({kDefaultBackground, true});
  AddSwitchedOn(pieces, from, to);
  return true;
}

void PenChanges::Append(std::string& out, const std::optional<Pen>& from, const Pen& to) const {
  if (from && *from == to) return;
  Pieces afterReset;
  if (!from) afterReset.Add({resetOnce_, false});
  afterReset.Add(reset_);
  AddSwitchedOn(afterReset, Pen{}, to);
  Pieces changes;
  if (from && Incremental(changes, *from, to) && changes.Size() <= afterReset.Size()) {
    changes.AppendTo(out);
  } else {
    afterReset.AppendTo(out);
  }
}

std::size_t PenChanges::Pieces::Size() const {
  std::size_t size = 0;
  bool inSgr = false;
  for (int i = 0; i < count; ++i) {
    const Piece& piece = items[i];
    if (piece.sgr) size += inSgr ? 1 : 2;  // ";" between parameters, or "\x1b[" before the first
    if (!piece.sgr && inSgr) size += 1;    // the "m" that ends a merged sequence
    size += piece.bytes.size();
    inSgr = piece.sgr;
  }
  return size + (inSgr ? 1 : 0);
}

void PenChanges::Pieces::AppendTo(std::string& out) const {
  bool inSgr = false;
  for (int i = 0; i < count; ++i) {
    const Piece& piece = items[i];
    if (piece.sgr) out += inSgr ? ";" : "\x1b[";
    if (!piece.sgr && inSgr) out += 'm';
    out += piece.bytes;
    inSgr = piece.sgr;
  }
  if (inSgr) out += 'm';
}

}  // namespace vorlay
