// A terminfo string with parameters (cursor moves, erasing a count of characters), taken
// apart once so that each use formats integers instead of running the terminal library's
// interpreter. It knows the forms real entries use for these strings: literal text, %i,
// %p1/%p2, %d (with a width), %c, a constant added with %'x'%+ or %{n}%+, and %%.
// Anything else (conditions, other arithmetic) is formatted by a fallback function.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlay {

class ParamString {
 public:
  using Fallback = std::function<std::string(int first, int second)>;

  ParamString() = default;
  // The string of `format` (terminfo syntax), or nothing when it uses more than the forms
  // above. An empty format gives an empty ParamString: the capability is missing.
  static std::optional<ParamString> Parse(std::string_view format);
  // `format` taken apart where possible, else every use goes through `fallback`.
  static ParamString Of(std::string_view format, Fallback fallback);

  bool Present() const { return !pieces_.empty() || fallback_ != nullptr; }
  std::size_t Size(int first, int second = 0) const;
  void Append(std::string& out, int first, int second = 0) const;

 private:
  struct Piece {
    enum class Kind { kText, kNumber, kChar } kind;
    std::string text;    // kText
    int parameter = 0;   // kNumber, kChar: 0 first, 1 second
    int add = 0;         // added to the parameter (%i, %'x'%+)
    int width = 0;       // kNumber: at least this many digits
    bool zeros = false;  // kNumber: padded with zeros rather than blanks
  };

  int Value(const Piece& piece, int first, int second) const;

  std::vector<Piece> pieces_;
  Fallback fallback_;
};

}  // namespace vorlay
