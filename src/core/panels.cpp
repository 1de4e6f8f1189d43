// Status panel and help viewer.
#include "core/panels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "cells/attributes.h"
#include "cells/cp437.h"
#include "files/screen_store.h"
#include "screen/strings.h"

namespace vorlay {

namespace {

void ShowStoreError(Editor& ed, const PanelMessage& message) {
  DrawPanelBox(ed, 1, 1, 80, 3, 1, attr::kPanel);
  MessageUntilKey(ed, CentreStr(message.text, 78, ' '), 2, 2, message.attr);
}

// Alt-W from the status panel: the design, without the panel, into its record.
void UpdateRecord(Editor& ed, const std::string& name) {
  const EditorState& st = ed.state;
  // The update may overwrite any record or append one, as the save dialog allows.
  const RecordFit fit = CheckRecordNumber(name, st.screenNumber, RecordUse::kStore).fit;
  const bool allowed = fit == RecordFit::kFits || fit == RecordFit::kAppends;
  const dos::Error error =
      allowed ? StoreScreen(ed.video, name, static_cast<std::uint16_t>(st.screenNumber), fit) : dos::kSeekError;
  if (error == dos::kOk) {
    ed.recovery.MarkSaved(ed.video);
  } else {
    ShowStoreError(ed, StoreFailure(error, st.screenNumber));
  }
}

// The decimal digits of a whole number held in a double, zero-padded to `atLeast`: exact
// below 2^64; beyond it (never a count) the digits past a double's precision are zeros.
std::string WholeDigits(double whole, std::size_t atLeast) {
  std::size_t zeros = 0;
  for (; whole >= 0x1p64; ++zeros) whole /= 10;
  std::string digits = std::to_string(static_cast<std::uint64_t>(whole));
  if (digits.size() < atLeast) digits.insert(0, atLeast - digits.size(), '0');
  return digits.append(zeros, '0');
}

}  // namespace

PanelMessage StoreFailure(dos::Error error, std::int16_t n) {
  if (error == dos::kFileExists) {
    return {"Screen " + std::to_string(n) + " was just added by another program - press any key", attr::kPanel};
  }
  return {"Disk write error - press any key", attr::kDiskError};
}

std::string RealStr(double value, int width, int decimals) {
  // Rounded as printf rounds (halves to even) but without it, which the page's module
  // would otherwise carry whole for this one number. A double carries no more than 15
  // places.
  decimals = std::clamp(decimals, 0, 15);
  const double magnitude = std::fabs(value);
  std::string text;
  if (!std::isfinite(value)) {
    text = std::isnan(value) ? "nan" : "inf";
  } else if (decimals == 0) {
    text = WholeDigits(std::nearbyint(magnitude), 1);
  } else {
    double scale = 1;
    for (int place = 0; place < decimals; ++place) scale *= 10;
    double whole = std::trunc(magnitude);
    double fraction = std::nearbyint((magnitude - whole) * scale);
    if (fraction >= scale) {
      whole += 1;
      fraction = 0;
    }
    text = WholeDigits(whole, 1) + "." + WholeDigits(fraction, static_cast<std::size_t>(decimals));
  }
  if (std::signbit(value) && !std::isnan(value)) text.insert(0, 1, '-');
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

void DrawPanelBox(Editor& ed, int x1, int y1, int x2, int y2, std::uint16_t style,
                  std::uint8_t attr) {
  ed.screen.DrawFrame(x1, y1, x2, y2, style, attr);
  ed.screen.ClearRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1, attr);
  ed.state.mode.panel = CellRect{x1, y1, x2, y2};
}

Key MessageUntilKey(Editor& ed, std::string_view message, int x, int y, std::uint8_t attr) {
  ed.screen.WriteAt(Compass::kEast, message, x, y, attr);
  return WaitKey(ed);
}

bool OpenToolPanel(Editor& ed, std::uint8_t scanCode) {
  if (scanCode == scan::kF1) {
    ShowHelp(ed);
  } else if (scanCode == scan::kF3) {
    ShowStatus(ed);
  } else {
    return false;
  }
  return true;
}

bool OpenToolPanelOverPanel(Editor& ed, std::uint8_t scanCode) {
  if (scanCode != scan::kF1 && scanCode != scan::kF3) return false;
  ed.screen.RestoreScreen(ed.state.panelImage());
  return OpenToolPanel(ed, scanCode);
}

Key ShowStatus(Editor& ed) {
  EditorState& st = ed.state;
  const ModeScope scope(st.mode, mode::kStatus);
  ScreenLib& screen = ed.screen;
  screen.SaveScreen(st.panelImage());
  DrawPanelBox(ed, 1, 1, 80, 5, 3, attr::kPanel);
  const std::string name = st.fileName.empty() ? "UNTITLED" : st.fileName;
  const std::string line1 = "Currently editing: " + Cp437FromUtf8(name).codes + ", Screen " +
                            IntStr(st.screenNumber, 2) + " of " + RealStr(st.screenCount, 2, 0);
  const std::string line2 = "Cursor: (" + IntStr(ed.console.CursorX(), 2) + "," +
                            IntStr(ed.console.CursorY(), 2) + ")";
  // A long file name is clipped at the panel's edge instead of running over the screen.
  screen.WriteAt(Compass::kEast, line1.substr(0, 78), 2, 2, attr::kPanel);
  screen.WriteAt(Compass::kEast, line2, 2, 3, attr::kPanel);
  screen.WriteAt(Compass::kEast, CentreStr("AltW - Update     Any other key - Continue", 78, ' '), 2,
                 4, attr::kPanel);
  const Key key = ed.console.ReadKey();
  if (key == key::kAltW && !st.fileName.empty()) {
    screen.RestoreScreen(st.panelImage());
    UpdateRecord(ed, name);
  }
  screen.RestoreScreen(st.panelImage());
  return key;
}

Key ShowHelp(Editor& ed) {
  EditorState& st = ed.state;
  const ModeScope scope(st.mode, mode::kHelp);
  ScreenLib& screen = ed.screen;
  screen.SaveScreen(st.panelImage());
  Key key;
  if (st.helpLoaded) {
    int page = 1;
    screen.RestoreScreen(st.helpPage(page));
    // Only the extended F1 turns the page; a typed ";", whose code is F1's 59 too, keeps
    // the page open.
    do {
      key = ed.console.ReadKey();
      if (key == key::kF1) {
        page = page % 3 + 1;
        screen.RestoreScreen(st.helpPage(page));
      }
    } while (FinalCode(key) == scan::kF1);
  } else {
    DrawPanelBox(ed, 1, 1, 40, 5, 1, attr::kNotFound);
    key = MessageUntilKey(ed, "Help files not found - press any key", 3, 3, attr::kNotFound);
  }
  screen.RestoreScreen(st.panelImage());
  return key;
}

}  // namespace vorlay
