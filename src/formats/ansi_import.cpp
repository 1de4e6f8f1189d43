// The ANSI interpreter behind both ANSI imports. Every byte costs a bounded amount of work
// and no escape keeps more than a few parameters, so any input is read in linear time
// into at most kMaxImportRecords records.
#include "formats/ansi_import.h"

#include <algorithm>
#include <array>
#include <string>

#include "formats/glyphs.h"
#include "formats/picture_builder.h"
#include "formats/sauce.h"
#include "formats/sgr_writer.h"

namespace vorlay::formats {

namespace {

// Plays a byte stream onto a grid of character cells, as a screen would, and returns the grid as
// records. Read cuts off the SAUCE part, then sends each escape to Escape, each other control byte
// to Control and the rest through the code reader to Print. These steps share one cursor, one
// pending-wrap flag and one pen, so the order of the bytes decides where and in what colour a cell
// lands. The escape parsers take a position and return the one where reading resumes. Nothing
// resets this state, so a reader serves a single Read.
constexpr std::uint8_t kEndOfFile = 0x1A;
constexpr std::uint8_t kEscape = 0x1B;
constexpr int kLastColumn = kColumns - 1;
// Parameters beyond these are read and dropped; values beyond the cap mean "far".
constexpr std::size_t kMaxParams = 16;
// Applied after each digit, so value * 10 + 9 stays far inside an int, as does a cursor position
// plus a count; MoveTo then clamps the result to the picture.
constexpr int kParamCap = 1'000'000;

// Brightness from SGR 1 and from 90-97 is kept in separate flags, so that 22 ends the first
// without touching the second; blink and bright backgrounds are split likewise.
struct Pen {
  std::uint8_t fg = 7;
  std::uint8_t bg = 0;
  bool bold = false;
  bool blink = false;
  bool fgBright = false;
  bool bgBright = false;
  bool inverse = false;

  // Packs the foreground in bits 0-2, bright in bit 3, the background in bits 4-6 and blink or
  // bright background in bit 7. Inverse swaps the colours but not the flags: the default pen gives
  // 0x07, inverse 0x70, and bold with inverse 0x78.
  std::uint8_t Attr() const {
    const std::uint8_t front = inverse ? bg : fg;
    const std::uint8_t back = inverse ? fg : bg;
    return static_cast<std::uint8_t>(front | (bold || fgBright ? 0x08 : 0) | (back << 4) |
                                     (blink || bgBright ? 0x80 : 0));
  }
};

struct Params {
  std::array<int, kMaxParams> values{};
  std::size_t count = 0;

  // A parameter that was not given reads as 0, the same as an empty one.
  int At(std::size_t i) const { return i < count ? values[i] : 0; }
  // Movement counts and positions: a missing or zero parameter means 1.
  int Count(std::size_t i) const { return std::max(1, At(i)); }
};

class AnsiReader {
 public:
  explicit AnsiReader(bool terminal) : terminal_(terminal), codes_(terminal) {}
  ImportResult Read(std::span<const std::uint8_t> bytes);

 private:
  void Print(std::uint8_t code);
  void Control(std::uint8_t byte);
  std::size_t Escape(std::span<const std::uint8_t> bytes, std::size_t at);
  std::size_t ControlSequence(std::span<const std::uint8_t> bytes, std::size_t at);
  std::size_t ControlString(std::span<const std::uint8_t> bytes, std::size_t at);
  void Command(std::uint8_t final, const Params& params);
  void SelectGraphics(const Params& params);
  void EraseInLine(int mode);
  void MoveTo(int row, int column);

  bool terminal_;
  PictureBuilder picture_;
  int row_ = 0;
  int column_ = 0;
  // Set in terminal mode after a character is put in the last column: the cursor stays there until
  // the next one is printed, and any MoveTo cancels the wrap.
  bool wrapPending_ = false;
  // Starts at the top left, so a restore without an earlier save goes there.
  int savedRow_ = 0;
  int savedColumn_ = 0;
  Pen pen_;
  bool tooTall_ = false;
  CodeReader codes_;
};

// Every cursor change except Print's step to the next column comes through here, which keeps the
// column valid for callers that pass -1 or 80. The row may reach kMaxImportRows without an error,
// since only a failed Print sets tooTall_.
void AnsiReader::MoveTo(int row, int column) {
  row_ = std::clamp(row, 0, kMaxImportRows);
  column_ = std::clamp(column, 0, kLastColumn);
  wrapPending_ = false;
}

void AnsiReader::Print(std::uint8_t code) {
  if (wrapPending_) MoveTo(row_ + 1, 0);
  // A refused cell ends the import: Read's loop stops on tooTall_ and returns an error instead of
  // a cut picture.
  if (!picture_.Put(row_, column_, code, pen_.Attr())) {
    tooTall_ = true;
    return;
  }
  if (column_ < kLastColumn) {
    ++column_;
  } else if (terminal_) {
    wrapPending_ = true;
  } else {
    MoveTo(row_ + 1, 0);
  }
}

void AnsiReader::Control(std::uint8_t byte) {
  switch (byte) {
    case 0x00:
    case 0x07:
      break;
    case 0x08:
      MoveTo(row_, column_ - 1);
      break;
    case 0x09:
      // Moves to the next multiple of 8 without writing cells: column 3 goes to 8, and columns
      // 72-79 give 80, which MoveTo clamps to 79.
      MoveTo(row_, (column_ / 8 + 1) * 8);
      break;
    case 0x0A:
      // Returns to column 0 as well, so lines ending in a bare LF read the same as those ending in
      // CR LF.
      MoveTo(row_ + 1, 0);
      break;
    case 0x0D:
      MoveTo(row_, 0);
      break;
    default:
      Print(byte);  // the other control codes have glyphs, and viewers draw them
      break;
  }
}

// Applies the parameters from left to right, so "0;1;31" resets first and then sets bold and red.
// For 38 and 48 the colour's own parameters are stepped over: in "38;5;196;1" the skip of 2 and
// the loop's increment lead to the 1, which sets bold.
void AnsiReader::SelectGraphics(const Params& params) {
  for (std::size_t i = 0; i < params.count; ++i) {
    const int p = params.values[i];
    if (p == 0) {
      pen_ = Pen{};
    } else if (p == 1) {
      pen_.bold = true;
    } else if (p == 2 || p == 22) {
      pen_.bold = false;
    } else if (p == 5 || p == 6) {
      pen_.blink = true;
    } else if (p == 25) {
      pen_.blink = false;
    } else if (p == 7 || p == 27) {
      pen_.inverse = p == 7;
    } else if ((p >= 30 && p <= 37) || p == 39) {
      pen_.fg = p == 39 ? 7 : SgrColour(static_cast<std::uint8_t>(p - 30));
      // Ends the brightness of an earlier 90-97 but not bold, so "1;31" stays bright while "91;31"
      // does not.
      pen_.fgBright = false;
    } else if ((p >= 40 && p <= 47) || p == 49) {
      pen_.bg = p == 49 ? 0 : SgrColour(static_cast<std::uint8_t>(p - 40));
      pen_.bgBright = false;
    } else if (p >= 90 && p <= 97) {
      pen_.fg = SgrColour(static_cast<std::uint8_t>(p - 90));
      pen_.fgBright = true;
    } else if (p >= 100 && p <= 107) {
      pen_.bg = SgrColour(static_cast<std::uint8_t>(p - 100));
      pen_.bgBright = true;
    } else if ((p == 38 || p == 48) && i + 1 < params.count) {
      // Indexed or direct colour, which a cell cannot hold: skip its own parameters.
      i += params.values[i + 1] == 5 ? 2 : params.values[i + 1] == 2 ? 4 : 0;
    }
  }
}

// Mode 0 clears from the cursor to the end, 1 from the start through the cursor, and other values
// the whole row. Cleared cells take the pen's current attribute, so a set background fills them;
// the cursor does not move.
void AnsiReader::EraseInLine(int mode) {
  std::uint8_t* cells = picture_.Row(row_);
  if (cells == nullptr) return;
  const int from = mode == 0 ? column_ : 0;
  const int to = mode == 1 ? column_ : kLastColumn;
  for (int x = from; x <= to; ++x) {
    cells[x * 2] = kBlankChar;
    cells[x * 2 + 1] = pen_.Attr();
  }
}

void AnsiReader::Command(std::uint8_t final, const Params& params) {
  switch (final) {
    case 'A':
      MoveTo(row_ - params.Count(0), column_);
      break;
    case 'B':
      MoveTo(row_ + params.Count(0), column_);
      break;
    case 'C':
      MoveTo(row_, column_ + params.Count(0));
      break;
    case 'D':
      MoveTo(row_, column_ - params.Count(0));
      break;
    case 'E':
      MoveTo(row_ + params.Count(0), 0);
      break;
    case 'F':
      MoveTo(row_ - params.Count(0), 0);
      break;
    case 'G':
      MoveTo(row_, params.Count(0) - 1);
      break;
    case 'd':
      MoveTo(params.Count(0) - 1, column_);
      break;
    case 'H':
    case 'f':
      // Positions count from 1 in the escape and from 0 here: "5;10" goes to row 4, column 9, and
      // missing numbers lead to the top left.
      MoveTo(params.Count(0) - 1, params.Count(1) - 1);
      break;
    case 's':
      // Only the position is saved; the pen and a pending wrap are not.
      savedRow_ = row_;
      savedColumn_ = column_;
      break;
    case 'u':
      MoveTo(savedRow_, savedColumn_);
      break;
    case 'm':
      SelectGraphics(params);
      break;
    case 'J':
      // Other erase modes are ignored. The pen keeps its colours through a clear.
      if (params.At(0) == 2) {
        picture_.Clear();
        MoveTo(0, 0);
      }
      break;
    case 'K':
      EraseInLine(params.At(0));
      break;
    default:
      break;
  }
}

// CSI: parameter bytes, intermediate bytes, one final byte. A control byte inside ends the
// sequence unfinished and is then read as itself.
std::size_t AnsiReader::ControlSequence(std::span<const std::uint8_t> bytes, std::size_t at) {
  Params params;
  int value = 0;
  // An ignored sequence is still read through its final byte; otherwise the rest of "ESC [ ? 25 h"
  // would be printed as text.
  bool ignored = false;
  for (; at < bytes.size(); ++at) {
    const std::uint8_t b = bytes[at];
    if (b >= '0' && b <= '9') {
      value = std::min(kParamCap, value * 10 + (b - '0'));
    } else if (b == ';' || b == ':') {
      if (params.count < kMaxParams) params.values[params.count++] = value;
      value = 0;
    } else if (b >= 0x3C && b <= 0x3F) {
      ignored = true;  // private sequences set terminal modes, not cells
    } else if (b >= 0x20 && b <= 0x2F) {
      ignored = true;
    } else if (b >= 0x40 && b <= 0x7E) {
      // Stores the last value even when no digit came, so "ESC [ m" has one parameter, 0, and
      // resets the pen.
      if (params.count < kMaxParams) params.values[params.count++] = value;
      if (!ignored) Command(b, params);
      return at + 1;
    } else {
      // The byte is not consumed: Read sees it next, so a line feed here still moves the cursor
      // and an end-of-file byte still stops the import.
      return at;
    }
  }
  return at;
}

// OSC, DCS and the like: skipped up to BEL or ESC \ .
std::size_t AnsiReader::ControlString(std::span<const std::uint8_t> bytes, std::size_t at) {
  for (; at < bytes.size(); ++at) {
    if (bytes[at] == 0x07) return at + 1;
    // An ESC without a backslash is left in place, so that it starts an escape of its own and an
    // unclosed string does not swallow what follows.
    if (bytes[at] == kEscape) return at + 1 < bytes.size() && bytes[at + 1] == '\\' ? at + 2 : at;
    if (bytes[at] == kEndOfFile) return at;
  }
  return at;
}

// `at` is the position of the ESC itself. Each path returns a later position, which Read relies on
// to reach the end; a lone ESC as the last byte is dropped.
std::size_t AnsiReader::Escape(std::span<const std::uint8_t> bytes, std::size_t at) {
  if (at + 1 >= bytes.size()) return bytes.size();
  const std::uint8_t next = bytes[at + 1];
  switch (next) {
    case '[':
      return ControlSequence(bytes, at + 2);
    case ']':
    case 'P':
    case 'X':
    case '^':
    case '_':
      return ControlString(bytes, at + 2);
    case '7':
      Command('s', Params{});
      return at + 2;
    case '8':
      Command('u', Params{});
      return at + 2;
    default:
      // Other two-byte escapes are dropped; an ESC before anything else is dropped alone.
      return next >= 0x30 && next <= 0x7E ? at + 2 : at + 1;
  }
}

ImportResult AnsiReader::Read(std::span<const std::uint8_t> bytes) {
  const std::span<const std::uint8_t> content = SplitSauce(bytes).content;
  if (content.empty()) return ImportError("is empty");
  for (std::size_t at = 0; at < content.size() && !tooTall_;) {
    const std::uint8_t b = content[at];
    if (b == kEndOfFile) break;
    if (b == kEscape) {
      at = Escape(content, at);
    } else if (b < 0x20) {
      Control(b);
      ++at;
    } else {
      // Next has to advance `at` itself, since a character may take several bytes in UTF-8; this
      // branch adds nothing to it.
      Print(codes_.Next(content, at));
    }
  }
  if (tooTall_) {
    return ImportError("is taller than " + std::to_string(kMaxImportRows) + " rows (" +
                       std::to_string(kMaxImportRecords) + " screens)");
  }
  if (picture_.Empty()) return ImportError("holds no characters");
  ImportResult result;
  result.records = picture_.Take();
  if (const std::string note = codes_.Note(); !note.empty()) result.notes.push_back(note);
  return result;
}

}  // namespace

// Each import builds a new reader, so no cursor, pen or saved position carries over from an
// earlier file.
ImportResult ImportAnsi(std::span<const std::uint8_t> bytes) { return AnsiReader(false).Read(bytes); }

ImportResult ImportTerminalAnsi(std::span<const std::uint8_t> bytes) { return AnsiReader(true).Read(bytes); }

}  // namespace vorlay::formats
