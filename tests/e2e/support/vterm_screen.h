// A terminal emulator in memory (libvterm) that programs' output is fed to, so tests
// and benchmarks can read exactly what a real terminal would show: characters,
// colour indices or direct colours, bold, blink, underline and reverse, and the modes
// that outlive the program if it leaves them on (alternate screen, mouse reports).
#pragma once

#include <string>
#include <string_view>
#include <utility>

struct VTerm;
struct VTermScreen;

namespace vorlay::e2e {

// A direct (24-bit) colour as a cell keeps it, apart from the indexed colours 0-255.
constexpr int kDirectColour = 1 << 24;
constexpr int DirectColour(int r, int g, int b) { return kDirectColour | r << 16 | g << 8 | b; }

struct ScreenCell {
  char32_t ch = U' ';
  int fg = -1;  // colour index, a DirectColour, or -1 for the terminal's own
  int bg = -1;
  bool bold = false;
  bool blink = false;
  bool underline = false;
  bool reverse = false;
  friend bool operator==(const ScreenCell&, const ScreenCell&) = default;
};

class VtermScreen {
 public:
  // What the terminal's mode switches have set, kept up by libvterm's callback.
  struct Properties {
    bool cursorVisible = true;
    bool alternate = false;
    bool mouse = false;  // any mouse reporting asked for
  };

  VtermScreen(int width, int height);
  ~VtermScreen();
  VtermScreen(const VtermScreen&) = delete;
  VtermScreen& operator=(const VtermScreen&) = delete;

  void Feed(std::string_view bytes);
  // 1-based; an empty cell reads as a blank.
  ScreenCell Cell(int x, int y) const;
  // The look that the next character written would get.
  ScreenCell Pen() const;
  // UTF-8 text of row y, trailing blanks removed.
  std::string Row(int y) const;
  std::pair<int, int> Cursor() const;
  bool CursorVisible() const { return properties_.cursorVisible; }
  // The alternate screen is on.
  bool AlternateScreen() const { return properties_.alternate; }
  // The program has asked for mouse reports (presses, drags or moves) and not stopped them.
  bool MouseReported() const { return properties_.mouse; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  int width_;
  int height_;
  VTerm* vt_;
  VTermScreen* screen_;
  Properties properties_;
};

// UTF-8 of one code point.
std::string Utf8(char32_t ch);

// A blank without underline or reverse shows nothing but its background; erasing a cell
// makes such a blank in the pen's colours.
bool IsPlainBlank(const ScreenCell& cell);
// Whether two cells look the same on a screen: plain blanks by their background, any
// other cell by everything.
bool LookAlike(const ScreenCell& a, const ScreenCell& b);

}  // namespace vorlay::e2e
