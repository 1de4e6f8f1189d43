// The text screen library: the only code that reads and writes the screen's cells.
// Coordinates are 1-based, column x 1-80 and row y 1-25; rectangles are two inclusive
// corners. Nothing is validated here: callers keep positions on the screen, and the
// cell buffer below ignores anything that strays outside it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cells/console.h"
#include "cells/video.h"
#include "screen/screen_image.h"

namespace vorlay {

// The directions of WriteAt and WriteCentred; JumpRun goes east (forward) or west (back).
enum class Compass { kNorth, kSouth, kEast, kWest };
// The directions of WriteToImage, WriteAtCursor and ReadScreenText.
enum class Flow { kAcross, kDown };

// Byte steps between cells in each direction: a row is 160 bytes, a cell 2.
constexpr int CompassStep(Compass direction) {
  switch (direction) {
    case Compass::kNorth: return -kScreenColumns * 2;
    case Compass::kSouth: return kScreenColumns * 2;
    case Compass::kEast: return 2;
    case Compass::kWest: return -2;
  }
  return 2;
}
constexpr int FlowStep(Flow direction) { return direction == Flow::kDown ? kScreenColumns * 2 : 2; }

class ScreenLib {
 public:
  ScreenLib(Video& video, Console& console) : video_(video), console_(console) {}

  // Video memory and images.
  void SaveScreen(ScreenImage& image);
  void RestoreScreen(const ScreenImage& image);
  void GetScreenRect(ScreenImage& image, int x1, int y1, int x2, int y2, int destX, int destY);
  void PutImageRect(const ScreenImage& image, int x1, int y1, int x2, int y2, int destX,
                    int destY);
  static void CopyImageRect(const ScreenImage& source, ScreenImage& dest, int x1, int y1, int x2,
                            int y2, int destX, int destY);
  std::uint8_t AttrAt(int x, int y) const;
  std::uint8_t CharAt(int x, int y) const;
  static std::uint16_t ImageCell(const ScreenImage& image, int x, int y);
  static void SetImageCell(ScreenImage& image, std::uint16_t cell, int x, int y);

  // Text output.
  void WriteAt(Compass direction, std::string_view text, int x, int y, std::uint8_t attr);
  static void WriteToImage(ScreenImage& image, Flow direction, std::string_view text, int x, int y,
                           std::uint8_t attr);
  void WriteAtCursor(Flow direction, std::string_view text, int x, int y, std::uint8_t attr);
  void WriteCentred(Compass direction, std::string_view text, int width, int x, int y,
                    std::uint8_t attr);
  void ClearRect(int x1, int y1, int x2, int y2, std::uint8_t attr);

  // Frames, recolouring, region moves and screen text.
  void DrawFrame(int x1, int y1, int x2, int y2, std::uint16_t style, std::uint8_t attr);
  void RecolourRect(int x1, int y1, int x2, int y2, std::uint8_t oldAttr, std::uint8_t newAttr);
  void MoveRect(int x1, int y1, int x2, int y2, int newX, int newY, std::uint8_t attr);
  void JumpRun(Compass direction);
  // `count` characters from (x, y), or from the cursor when x is 0; the cursor ends on the
  // cell after the last one read.
  std::string ReadScreenText(Flow direction, int x, int y, int count);

  // Template field input: reads keys itself until Enter, Tab, Ctrl-Z, Esc or Shift-Tab,
  // and gives what was typed (empty after Esc) with that key.
  struct FieldInput {
    std::string text;
    Key exitKey;
  };
  // How the value the caller showed in the field meets the first key: edited in place, or,
  // for a suggestion, blanked as a whole when that key is a character the field takes.
  enum class FieldStart { kEditInPlace, kFirstKeyReplaces };
  FieldInput InputField(int x, int y, std::string_view templ, std::uint8_t attr,
                        FieldStart start = FieldStart::kEditInPlace);

 private:
  // Cursor at the cell after `offset` in reading order (row 26 after the last cell).
  void PlaceCursorAtOffset(int offset);
  int CursorOffset() const;

  Video& video_;
  Console& console_;
};

}  // namespace vorlay
