// What the document and the session share across the editor and its tools: the seven
// images, the current file, the current attribute, frame style and picked character, and
// the flags of start-up and shutdown. A tool's own working values live in that tool.
// Every field starts at zero, false or empty; InitEditor sets the start-up values.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "core/modes.h"
#include "screen/screen_image.h"

namespace vorlay {

inline constexpr std::size_t kImageSlots = 7;
// The images as the heap holds them: one array, slot order, 4000 bytes each.
using ImageSlots = std::array<ScreenImage, kImageSlots>;

// The lettering font last taken from the font panel, known by its file and its name (a
// TheDraw file holds several), and the outline style it was taken with.
struct LetteringChoice {
  std::string file;
  std::string name;
  int outlineStyle = 0;
};

struct EditorState {
  // Slot 1 backupImage, 2 panelImage, 3-5 helpPages, 6 toolImage, 7 chartImage; the seven
  // lie back to back so one read of three records fills the help pages.
  std::array<ScreenImage*, kImageSlots> images{};
  std::size_t heapMark = 0;
  // The current file and screen: what the dialogs and the status panel show and update.
  std::string fileName;
  std::int16_t screenNumber = 0;
  std::int32_t fileSize = 0;
  std::int32_t screenCount = 0;
  std::uint8_t currentAttr = 0;
  std::uint8_t frameStyle = 0;
  // The character armed in the chart for painting and framing.
  std::uint8_t pickedChar = 0;
  bool charPicked = false;
  bool helpLoaded = false;
  bool quitRequested = false;
  // The font panel opens on it again for the rest of the session.
  LetteringChoice lettering;
  // What the user is in, for the information line.
  ModeState mode;

  ScreenImage& backupImage() { return *images[0]; }
  ScreenImage& panelImage() { return *images[1]; }
  // Help page 1, 2 or 3.
  ScreenImage& helpPage(int page) { return *images[static_cast<std::size_t>(1 + page)]; }
  std::span<ScreenImage, 3> helpPages() { return std::span<ScreenImage, 3>(images[2], 3); }
  ScreenImage& toolImage() { return *images[5]; }
  ScreenImage& chartImage() { return *images[6]; }
};

}  // namespace vorlay
