// Parsing and formatting of parameterised terminfo strings (terminfo(5), "Parameterized
// Strings"). %i adds one to both parameters from where it stands on.
#include "terminal/param_string.h"

#include <cctype>
#include <utility>

namespace vorlay {

namespace {

// Splits a terminfo format into text, number and character pieces, then formats those pieces with
// one or two integers. Parse does the splitting and gives up on any form it does not know, in
// which case Of stores the fallback function instead. Size and Append both check for a fallback
// first and otherwise walk the pieces, so a change to how one treats a piece has to be made in the
// other too. For the number pieces, Size counts digits here while Append produces them.
int Digits(int value) {
  int digits = 1;
  for (; value >= 10; value /= 10) ++digits;
  return digits;
}

// Reads a constant pushed by %'x' or %{n} at `at`, moving past it.
std::optional<int> Constant(std::string_view format, std::size_t& at) {
  // On failure `at` stays where it was, so Parse goes on to look for %c or %d at the same place.
  // `at` may equal the format's length, where substr yields an empty view.
  if (format.substr(at, 2) == "%'" && at + 3 < format.size() && format[at + 3] == '\'') {
    const int value = static_cast<unsigned char>(format[at + 2]);
    at += 4;
    return value;
  }
  if (format.substr(at, 2) != "%{") return std::nullopt;
  const std::size_t close = format.find('}', at);
  if (close == std::string_view::npos || close == at + 2) return std::nullopt;
  int value = 0;
  for (std::size_t i = at + 2; i < close; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(format[i]))) return std::nullopt;
    value = value * 10 + (format[i] - '0');
  }
  at = close + 1;
  return value;
}

}  // namespace

std::optional<ParamString> ParamString::Parse(std::string_view format) {
  ParamString result;
  int increment = 0;
  std::size_t at = 0;
  auto text = [&](std::string_view piece) {
    // Joins neighbouring literal characters, an unescaped %% among them, into a single text piece.
    if (result.pieces_.empty() || result.pieces_.back().kind != Piece::Kind::kText) {
      result.pieces_.push_back({Piece::Kind::kText, "", 0, 0, 0, false});
    }
    result.pieces_.back().text += piece;
  };
  while (at < format.size()) {
    if (format[at] != '%') {
      text(format.substr(at++, 1));
      continue;
    }
    const std::string_view rest = format.substr(at);
    if (rest.substr(0, 2) == "%%") {
      text("%");
      at += 2;
    } else if (rest.substr(0, 2) == "%i") {
      increment = 1;
      at += 2;
    } else if (rest.size() >= 3 && rest[1] == 'p' && (rest[2] == '1' || rest[2] == '2')) {
      // The increment seen so far is stored in the piece, so nothing tracks %i while formatting.
      // "\x1b[%i%p1%d;%p2%dH" becomes five pieces, and the parameters 4 and 9 give "\x1b[5;10H".
      Piece piece{Piece::Kind::kNumber, "", rest[2] - '1', increment, 0, false};
      at += 3;
      if (const std::optional<int> added = Constant(format, at)) {
        // A constant is accepted only when it is added to the parameter. "%p1%{32}%+%c" with 4
        // sends the byte 36, a "$".
        if (format.substr(at, 2) != "%+") return std::nullopt;
        piece.add += *added;
        at += 2;
      }
      // The output: %c, or %d with an optional width ("%02d", "%3d").
      if (format.substr(at, 2) == "%c") {
        piece.kind = Piece::Kind::kChar;
        at += 2;
      } else {
        std::size_t i = at + 1;
        piece.zeros = i < format.size() && format[i] == '0';
        if (piece.zeros) ++i;
        // The width is a single digit, so "%10d" fails on the 0 that stands where the d must be,
        // and the whole format is refused.
        if (i < format.size() && format[i] >= '1' && format[i] <= '9') piece.width = format[i++] - '0';
        if (format.substr(at, 1) != "%" || i >= format.size() || format[i] != 'd') return std::nullopt;
        at = i + 1;
      }
      result.pieces_.push_back(std::move(piece));
    } else {
      return std::nullopt;
    }
  }
  return result;
}

ParamString ParamString::Of(std::string_view format, Fallback fallback) {
  if (format.empty()) return {};
  // Once parsing succeeds the fallback is dropped, since a stored one would take precedence over
  // the pieces.
  if (std::optional<ParamString> parsed = Parse(format)) return *std::move(parsed);
  ParamString result;
  result.fallback_ = std::move(fallback);
  return result;
}

int ParamString::Value(const Piece& piece, int first, int second) const {
  return (piece.parameter == 0 ? first : second) + piece.add;
}

std::size_t ParamString::Size(int first, int second) const {
  // Measuring a fallback string means formatting it in full, so Size costs as much as Append here.
  if (fallback_) return fallback_(first, second).size();
  std::size_t size = 0;
  for (const Piece& piece : pieces_) {
    switch (piece.kind) {
      case Piece::Kind::kText:
        size += piece.text.size();
        break;
      case Piece::Kind::kNumber: {
        const int digits = Digits(Value(piece, first, second));
        size += static_cast<std::size_t>(digits > piece.width ? digits : piece.width);
        break;
      }
      case Piece::Kind::kChar:
        size += 1;
        break;
    }
  }
  return size;
}

void ParamString::Append(std::string& out, int first, int second) const {
  if (fallback_) {
    out += fallback_(first, second);
    return;
  }
  for (const Piece& piece : pieces_) {
    const int value = Value(piece, first, second);
    switch (piece.kind) {
      case Piece::Kind::kText:
        out += piece.text;
        break;
      case Piece::Kind::kNumber: {
        char digits[12];
        int count = 0;
        // Digits come out lowest first and are buffered to be written in reverse. The count == 0
        // test makes the value 0 produce one digit.
        for (int rest = value; count == 0 || rest > 0; rest /= 10) digits[count++] = static_cast<char>('0' + rest % 10);
        // Padding goes out before the digits: 7 with "%03d" has a count of 1, gets two zeros and
        // ends as "007".
        for (int pad = count; pad < piece.width; ++pad) out += piece.zeros ? '0' : ' ';
        while (count > 0) out += digits[--count];
        break;
      }
      case Piece::Kind::kChar:
        out += static_cast<char>(value);
        break;
    }
  }
}

}  // namespace vorlay
