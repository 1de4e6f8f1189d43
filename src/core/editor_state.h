// The program-wide editor variables, laid out in the order the design lists them.
// Every field starts at zero, false or empty; InitEditor sets the start-up values.
// Coordinates are 1-based (column 1-80, row 1-25).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "screen/screen_image.h"

namespace vorlay {

inline constexpr std::size_t kImageSlots = 7;
// The images as the heap holds them: one array, slot order, 4000 bytes each.
using ImageSlots = std::array<ScreenImage, kImageSlots>;

struct EditorState {
  // Slot 1 backupImage, 2 panelImage, 3-5 helpPages, 6 toolImage, 7 chartImage; the seven
  // lie back to back so one read of three records fills the help pages.
  std::array<ScreenImage*, kImageSlots> images{};
  std::array<std::uint8_t, 8> glyphRows{};
  std::int16_t loopIndex = 0;
  std::int16_t spanX = 0;
  std::int16_t spanY = 0;
  std::int16_t screenNumber = 0;
  std::int16_t savedX = 0;
  std::int16_t savedY = 0;
  std::int16_t blockX2 = 0;
  std::int16_t blockY2 = 0;
  std::int16_t targetX = 0;
  std::int16_t targetY = 0;
  std::int16_t letterRow = 0;
  std::int16_t letterCol = 0;
  std::int16_t blockX1 = 0;
  std::int16_t blockY1 = 0;
  std::uint8_t pickedChar = 0;
  std::uint8_t lastKey = 0;
  std::string workText;
  std::string fileName;
  std::string shellPath;
  std::string shellArgs;
  std::uint8_t pixelOn = 0;
  std::uint8_t frameStyle = 0;
  std::uint8_t currentAttr = 0;
  bool letterShadow = false;
  bool quitRequested = false;
  bool helpLoaded = false;
  bool charPicked = false;
  bool wholeScreen = false;
  std::int32_t fileSize = 0;
  std::int32_t screenCount = 0;
  std::size_t heapMark = 0;

  ScreenImage& backupImage() { return *images[0]; }
  ScreenImage& panelImage() { return *images[1]; }
  // Help page 1, 2 or 3.
  ScreenImage& helpPage(int page) { return *images[static_cast<std::size_t>(1 + page)]; }
  std::span<ScreenImage, 3> helpPages() { return std::span<ScreenImage, 3>(images[2], 3); }
  ScreenImage& toolImage() { return *images[5]; }
  ScreenImage& chartImage() { return *images[6]; }
};

}  // namespace vorlay
