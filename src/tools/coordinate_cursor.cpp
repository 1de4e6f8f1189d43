// The coordinate cursor (Alt-U). panelImage keeps the screen at entry for Esc; backupImage
// keeps it plus every character placed so far, so erasing the marker and its label is a
// copy of two rows from it. The console cursor stays put until the mode ends.
#include "tools/coordinate_cursor.h"

#include <array>
#include <string>

#include "cells/attributes.h"
#include "core/cursor_keys.h"
#include "screen/strings.h"

namespace vorlay {

namespace {

constexpr std::uint8_t kMarkAttr = attr::kPanel;

// Single-line junctions by place; 0 matches any column or row, and the first match wins.
struct Junction {
  int column;
  int row;
  std::uint8_t code;
};

constexpr std::array kJunctions = {
    Junction{1, 1, 218},
    Junction{1, kScreenRows, 192},
    Junction{kScreenColumns, kScreenRows, 217},
    Junction{kScreenColumns, 1, 191},
    Junction{1, 0, 195},
    Junction{0, 1, 194},
    Junction{kScreenColumns, 0, 180},
    Junction{0, kScreenRows, 193},
    Junction{0, 0, 197},
};

// True when scanCode is an arrow or a corner key, which then has moved the marker as it
// moves the cursor everywhere else; the run jumps of Ctrl-Left and Ctrl-Right do not apply.
bool MoveMarker(CoordinateMarker& marker, std::uint8_t scanCode) {
  int x = marker.column;
  int y = marker.row;
  if (MovePlaceByKey(scanCode, x, y) == CursorKey::kNone) return false;
  marker = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
  return true;
}

// The marker's row and the label's row, both taken back from backupImage.
void EraseMarker(Editor& ed, const CoordinateMarker& marker) {
  const int top = marker.row < 15 ? marker.row : marker.row - 1;
  ed.screen.PutImageRect(ed.state.backupImage(), 1, top, kScreenColumns, top + 1, 1, top);
}

void PlaceCharacter(Editor& ed, const CoordinateMarker& marker, std::uint8_t code) {
  ed.screen.WriteAt(Compass::kEast, std::string(1, static_cast<char>(code)), marker.column,
                    marker.row, kMarkAttr);
  ed.screen.GetScreenRect(ed.state.backupImage(), marker.column, marker.row, marker.column,
                          marker.row, marker.column, marker.row);
}

}  // namespace

Key CoordinateCursor(Editor& ed) {
  const ModeScope scope(ed.state.mode, mode::kCoordinates);
  const CoordinateMarker start{static_cast<std::int16_t>(ed.console.CursorX()),
                               static_cast<std::int16_t>(ed.console.CursorY())};
  CoordinateMarker marker = start;
  ed.screen.SaveScreen(ed.state.backupImage());
  ed.screen.SaveScreen(ed.state.panelImage());
  DrawJunction(ed, marker);
  Key key;
  do {
    const CoordinateMarker previous = marker;
    key = ed.console.ReadKey();
    if (key.IsPointer()) {
      // Pressed or held, the pointer takes the marker with it.
      if (key.Action() == PointerAction::kRelease) continue;
      marker = {static_cast<std::int16_t>(key.X()), static_cast<std::int16_t>(key.Y())};
      EraseMarker(ed, previous);
      DrawJunction(ed, marker);
    } else if (key.IsExtended() || key == key::kEnter) {
      bool moved = true;
      if (key.IsExtended()) {
        moved = MoveMarker(marker, key.Code());
      } else if (ed.console.KeyWaiting()) {
        // A key typed ahead of Enter is taken by its code alone, as an extended key's scan
        // code would be: an arrow or a typed H moves the marker instead of ending the mode,
        // a second Enter or an Esc ends it.
        key = ed.console.ReadKey();
        // The pointer is no key: Enter ends the mode all the same.
        if (key.IsPointer()) key = key::kEnter;
        moved = MoveMarker(marker, FinalCode(key));
      }
      if (moved) {
        EraseMarker(ed, previous);
        if (FinalCode(key) != code::kEnter) DrawJunction(ed, marker);
      }
    } else if (key.Code() >= code::kSpace) {
      PlaceCharacter(ed, marker, key.Code());
    }
  } while (FinalCode(key) != code::kEsc && FinalCode(key) != code::kEnter);
  if (FinalCode(key) == code::kEsc) {
    ed.screen.RestoreScreen(ed.state.panelImage());
    ed.console.PlaceCursor(start.column, start.row);
  } else {
    // A second Enter typed ahead leaves the loop without the erase above, so the marker and
    // label go here; after a plain Enter this changes nothing.
    EraseMarker(ed, marker);
    ed.console.PlaceCursor(marker.column, marker.row);
  }
  return key;
}

void DrawJunction(Editor& ed, const CoordinateMarker& marker) {
  for (const Junction& junction : kJunctions) {
    if ((junction.column == 0 || junction.column == marker.column) &&
        (junction.row == 0 || junction.row == marker.row)) {
      ed.screen.WriteAt(Compass::kEast, std::string(1, static_cast<char>(junction.code)), marker.column,
                        marker.row, kMarkAttr);
      break;
    }
  }
  ShowCoordinates(ed, marker);
}

void ShowCoordinates(Editor& ed, const CoordinateMarker& marker) {
  // Built by appending: GCC 12 gives a false -Wrestrict for "(" + std::string at -O2.
  std::string label = "(";
  label += IntStr(marker.column, 2);
  label += ',';
  label += IntStr(marker.row, 2);
  label += ')';
  // Right of the marker in the left half, ending three columns before it in the right half;
  // below it in the top rows, above it from row 15 down.
  const int x = marker.column < 40 ? marker.column + 2 : marker.column - 9;
  const int y = marker.row < 15 ? marker.row + 1 : marker.row - 1;
  ed.screen.WriteAt(Compass::kEast, label, x, y, kMarkAttr);
}

}  // namespace vorlay
