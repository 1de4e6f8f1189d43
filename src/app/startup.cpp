// The program body and start-up.
#include "app/startup.h"

#include <cstdlib>
#include <new>
#include <optional>

#include "app/edit_loop.h"
#include "app/number_text.h"
#include "app/recovery_offer.h"
#include "app/screen_dialogs.h"
#include "cells/attributes.h"
#include "cells/keys.h"
#include "core/panels.h"
#include "files/screen_store.h"
#include "fonts/font_list.h"
#include "os/dos_files.h"
#include "os/executable_dir.h"

namespace vorlay {

namespace {

constexpr const char* kHelpFileName = "Help16.Vor";
constexpr std::uint16_t kOpeningScreenRecord = 4;  // after the three help pages
constexpr std::size_t kImagesNeeded = kHeapBytes;

// A help file without all four records whole would give blank pages: it is passed over.
bool HoldsHelp(const std::string& path) {
  const dos::Result<std::int32_t> size = GetFileSize(path);
  return size.error == dos::kOk && size.value / kRecordBytes >= kOpeningScreenRecord;
}

// The help file by its bare name in the current directory, else in the help locations.
std::optional<std::string> FindHelpFile(const Editor& ed) {
  if (HoldsHelp(kHelpFileName)) return kHelpFileName;
  for (const std::string& dir : ed.help.directories) {
    const std::string candidate = dir + "/" + kHelpFileName;
    if (HoldsHelp(candidate)) return candidate;
  }
  return std::nullopt;
}

void OpenNamedScreen(Editor& ed) {
  EditorState& st = ed.state;
  // The name is kept exactly as given: file names here are case-sensitive.
  const std::string& name = ed.params[0];
  const Int16Text n = TextToInt16(ed.params[1]);
  // Only a record the file holds whole opens, as in the read dialog; any other number
  // takes the path of an unreadable file.
  const bool opened =
      n.badAt == 0 && CheckRecordNumber(name, n.value, RecordUse::kLoad).fit == RecordFit::kFits &&
      LoadScreen(name, static_cast<std::uint16_t>(n.value), st.backupImage()) == dos::kOk;
  if (!opened) {
    SetUntitled(st);
    return;
  }
  SetCurrentFile(st, name, n.value);
  ed.screen.RestoreScreen(st.backupImage());
}

void ShowOpeningScreen(Editor& ed, const std::optional<std::string>& helpFile) {
  EditorState& st = ed.state;
  if (helpFile && LoadScreen(*helpFile, kOpeningScreenRecord, st.panelImage()) == dos::kOk) {
    const ModeScope scope(st.mode, mode::kOpening);
    ed.screen.RestoreScreen(st.panelImage());
    // The code alone is tested: a typed ";" (59) opens the help as F1 does.
    const std::uint8_t code = FinalCode(WaitKey(ed));
    ed.console.ClearScreen();
    if (code == scan::kF1) ShowHelp(ed);
  }
  SetUntitled(st);
}

void BuildChart(Editor& ed) {
  for (int row = 1; row <= 8; ++row) {
    for (int i = 0; i < 32; ++i) {
      const char code = static_cast<char>((row - 1) * 32 + i);
      ScreenLib::WriteToImage(ed.state.chartImage(), Flow::kAcross, std::string(1, code),
                              2 * i + 1, row, attr::kPanel);
    }
  }
}

}  // namespace

HelpLocations ProgramHelpLocations() {
  HelpLocations help;
  if (const std::string dir = ExecutableDir(); !dir.empty()) {
    help.directories.push_back(dir);
    help.directories.push_back(dir + "/" + VORLAY_DATA_FROM_BIN);
  }
  help.directories.emplace_back(VORLAY_DATA_DIR);
  return help;
}

FontLocations ProgramFontLocations(const std::optional<std::string>& fontsOption) {
  return {fonts::FontFolders(fontsOption, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))};
}

bool AllocateImages(Editor& ed) {
  EditorState& st = ed.state;
  st.heapMark = ed.heap.Mark();
  // One array of seven, so that a span over neighbouring slots (the help pages) is one.
  void* block = ed.heap.Allocate(sizeof(ImageSlots));
  if (block == nullptr) return false;
  auto* slots = new (block) ImageSlots;
  for (std::size_t slot = 0; slot < kImageSlots; ++slot) {
    st.images[slot] = &(*slots)[slot];
    st.images[slot]->FillBlank();
  }
  return true;
}

int Main(Editor& ed) {
  if (ed.heap.LargestFreeBlock() < kImagesNeeded || !AllocateImages(ed)) {
    ed.screen.WriteCentred(Compass::kEast, " Not enough memory to run Vorlay ", 80, 1, 1,
                           attr::kNotFound);
    return 0;
  }
  const bool restored = InitEditor(ed);
  // A start without a file, or with one that could not be read, offers the read dialog;
  // restored work is unsaved, whatever it came from.
  if (!restored) {
    if (ed.state.fileName.empty()) ReadScreenDialog(ed);
    ed.recovery.MarkSaved(ed.video);
  }
  EditLoop(ed);
  // Quitting through the question leaves no copy of the work behind.
  ed.recovery.Discard();
  ed.heap.Release(ed.state.heapMark);
  ed.state.images.fill(nullptr);
  ed.console.ClearScreen();
  return 0;
}

bool InitEditor(Editor& ed) {
  EditorState& st = ed.state;
  st.helpLoaded = st.charPicked = st.quitRequested = false;
  st.frameStyle = 1;
  ed.console.ClearScreen();
  TakeAttrUnderCursor(ed);  // the cleared screen's, while the opening screen or an offer shows
  ed.screen.SaveScreen(st.chartImage());
  const std::optional<std::string> helpFile = FindHelpFile(ed);
  st.helpLoaded = helpFile && LoadScreens(*helpFile, 1, 3, st.helpPages()) == dos::kOk;
  // Work a Vorlay that has ended left unsaved comes first, and takes the place of the rest.
  const bool restored = OfferRecoveries(ed);
  if (!restored && ed.params.size() == 2) {
    OpenNamedScreen(ed);
  } else if (!restored) {
    ShowOpeningScreen(ed, helpFile);
  }
  BuildChart(ed);
  if (!restored) ed.console.PlaceCursor(40, 13);
  TakeAttrUnderCursor(ed);
  return restored;
}

}  // namespace vorlay
