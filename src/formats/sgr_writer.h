// The shortest colour change (SGR escape) from one attribute to the next, in one of two
// dialects:
// - art: what art viewers read; bold for a bright foreground, blink (5), 30-37 and 40-47.
//   Turning bold or blink off takes a reset. With iCE colours the blink bit is a bright
//   background, which such viewers also show through 5 (the SAUCE flag tells them).
// - terminal: what a terminal shows; 30-37 or 90-97, 40-47 (or 100-107 for iCE colours),
//   blink 5 and 25, and never the terminal's own default colours: the first change after
//   Forget() sets both colours explicitly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vorlay::formats {

enum class SgrDialect { kArt, kTerminal };

// SGR numbers its colours black, red, green, yellow, blue, magenta, cyan, white; the PC
// black, blue, green, cyan, red, magenta, brown, grey. The swap is its own inverse.
constexpr std::uint8_t SgrColour(std::uint8_t colour) {
  constexpr std::uint8_t kSwap[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kSwap[colour & 7];
}

class SgrWriter {
 public:
  SgrWriter(SgrDialect dialect, bool ice);

  // Bytes of the change to `attr` (empty when nothing changes), without making it current.
  std::string_view Change(std::uint8_t attr);
  // Appends the change to `attr` and makes it current.
  void Append(std::string& out, std::uint8_t attr);
  // The colours are unknown from now on (a terminal line end resets them).
  void Forget() { known_ = false; }

 private:
  struct Colours {
    std::uint8_t fg;
    std::uint8_t bg;
    bool blink;
  };
  Colours Of(std::uint8_t attr) const;
  void ArtParams(Colours from, Colours target);
  void TerminalParams(Colours from, Colours target);
  void Param(unsigned value);

  SgrDialect dialect_;
  bool ice_;
  bool known_;
  Colours current_;
  std::uint8_t currentAttr_ = 0x07;
  char buffer_[24];
  std::size_t length_ = 0;
};

}  // namespace vorlay::formats
