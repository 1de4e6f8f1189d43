// The libvterm screen with the alternate screen enabled, as xterm has it.
#include "support/vterm_screen.h"

#include <vterm.h>

namespace vorlay::e2e {

namespace {

// The default tests come first because libvterm marks a default colour with a flag on top of an
// ordinary colour value; tested later, it would come back as a direct colour or an index instead
// of -1. Direct colours carry bit 24, so direct black is 16777216 and can't be taken for index 0.
int ColourIndex(const VTermColor& colour, bool isForeground) {
  if (isForeground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour)) return -1;
  if (VTERM_COLOR_IS_INDEXED(&colour)) return colour.indexed.idx;
  return DirectColour(colour.rgb.red, colour.rgb.green, colour.rgb.blue);
}

// The mode switches that are followed; the user data is the screen's Properties.
int FollowProperty(VTermProp prop, VTermValue* value, void* user) {
  auto& properties = *static_cast<VtermScreen::Properties*>(user);
  if (prop == VTERM_PROP_CURSORVISIBLE) properties.cursorVisible = value->boolean != 0;
  if (prop == VTERM_PROP_ALTSCREEN) properties.alternate = value->boolean != 0;
  if (prop == VTERM_PROP_MOUSE) properties.mouse = value->number != VTERM_PROP_MOUSE_NONE;
  // Nonzero tells libvterm that the property was handled.
  return 1;
}

VTermScreenCallbacks FollowingProperties() {
  VTermScreenCallbacks callbacks{};
  callbacks.settermprop = FollowProperty;
  return callbacks;
}

// libvterm keeps the pointer it is given, not a copy, so the table must outlive every screen.
const VTermScreenCallbacks kCallbacks = FollowingProperties();

}  // namespace

// The leading byte holds the top bits and each following byte six more: U+20AC takes the
// three-byte branch and gives E2 82 AC.
std::string Utf8(char32_t ch) {
  std::string out;
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
  return out;
}

bool IsPlainBlank(const ScreenCell& cell) { return cell.ch == U' ' && !cell.underline && !cell.reverse; }


// Two plain blanks on background 1 match even if their foregrounds are 7 and 2; an underlined
// blank falls through to the full comparison.
bool LookAlike(const ScreenCell& a, const ScreenCell& b) {
  if (IsPlainBlank(a) && IsPlainBlank(b)) return a.bg == b.bg;
  return a == b;
}

VtermScreen::VtermScreen(int width, int height)
    : width_(width), height_(height), vt_(vterm_new(height, width)) {
  vterm_set_utf8(vt_, 1);
  screen_ = vterm_obtain_screen(vt_);
  // Without this libvterm refuses the switch to the alternate screen, and FollowProperty would not
  // hear of it.
  vterm_screen_enable_altscreen(screen_, 1);
  // Set before the reset, so that the properties the reset announces reach properties_ too.
  vterm_screen_set_callbacks(screen_, &kCallbacks, &properties_);
  vterm_screen_reset(screen_, 1);
}

VtermScreen::~VtermScreen() { vterm_free(vt_); }

// A sequence may be split between calls: the parser keeps its state until the rest arrives.
void VtermScreen::Feed(std::string_view bytes) {
  vterm_input_write(vt_, bytes.data(), bytes.size());
  vterm_screen_flush_damage(screen_);
}

ScreenCell VtermScreen::Cell(int x, int y) const {
  VTermScreenCell cell{};
  // VTermPos takes the row first: cell (40,13) is row 12, column 39.
  vterm_screen_get_cell(screen_, VTermPos{y - 1, x - 1}, &cell);
  ScreenCell result;
  result.ch = cell.chars[0] == 0 ? U' ' : static_cast<char32_t>(cell.chars[0]);
  result.fg = ColourIndex(cell.fg, true);
  result.bg = ColourIndex(cell.bg, false);
  result.bold = cell.attrs.bold != 0;
  result.blink = cell.attrs.blink != 0;
  result.underline = cell.attrs.underline != 0;
  result.reverse = cell.attrs.reverse != 0;
  return result;
}

ScreenCell VtermScreen::Pen() const {
  VTermState* state = vterm_obtain_state(vt_);
  VTermValue value{};
  ScreenCell pen;
  vterm_state_get_penattr(state, VTERM_ATTR_FOREGROUND, &value);
  pen.fg = ColourIndex(value.color, true);
  vterm_state_get_penattr(state, VTERM_ATTR_BACKGROUND, &value);
  pen.bg = ColourIndex(value.color, false);
  vterm_state_get_penattr(state, VTERM_ATTR_BOLD, &value);
  pen.bold = value.boolean != 0;
  vterm_state_get_penattr(state, VTERM_ATTR_BLINK, &value);
  pen.blink = value.boolean != 0;
  vterm_state_get_penattr(state, VTERM_ATTR_UNDERLINE, &value);
  // Underline is a number, the style, so double and curly count as well as single.
  pen.underline = value.number != 0;
  vterm_state_get_penattr(state, VTERM_ATTR_REVERSE, &value);
  pen.reverse = value.boolean != 0;
  return pen;
}

std::string VtermScreen::Row(int y) const {
  std::string text;
  for (int x = 1; x <= width_; ++x) text += Utf8(Cell(x, y).ch);
  // On an all-blank row the search gives npos, and npos + 1 wraps to 0, so the whole text is
  // erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::pair<int, int> VtermScreen::Cursor() const {
  VTermPos pos{};
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  return {pos.col + 1, pos.row + 1};
}

}  // namespace vorlay::e2e
