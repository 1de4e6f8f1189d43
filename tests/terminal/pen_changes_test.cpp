// The fewest bytes between two pens: merged SGR on terminals that speak it, with the
// choice between switching off and resetting; strings sent as they are elsewhere.
#include "terminal/pen_changes.h"

#include <gtest/gtest.h>

#include <string>

#include "support/xterm_caps.h"

namespace vorlay::test {
namespace {

// A terminal whose strings are not plain SGR: nothing can be merged or switched off.
TerminalCaps Tokens() {
  // Starts from xterm so the remaining fields stay filled, then replaces the strings with readable
  // tokens. Only backgrounds 0 to 7 are replaced, so rows using these caps should keep to those.
  TerminalCaps caps = XtermCaps();
  caps.reset = "{0}";
  caps.blink = "{blink}";
  for (int colour = 0; colour < 16; ++colour) caps.foreground[colour] = "{F" + std::to_string(colour) + "}";
  for (int colour = 0; colour < 8; ++colour) caps.background[colour] = "{B" + std::to_string(colour) + "}";
  return caps;
}

Pen Colours(int fg, int bg) { return Pen{fg, bg}; }

// Works on a copy and sets all three attributes, so underline is switched off when it is left out,
// even if the pen passed in had it.
Pen With(Pen pen, bool bold, bool blink, bool underline = false) {
  pen.bold = bold;
  pen.blink = blink;
  pen.underline = underline;
  return pen;
}

struct PenCase {
  const char* name;
  // A function, so that the capabilities are built when the row runs and not while the static
  // table is being set up.
  TerminalCaps (*caps)();
  // Empty when the terminal's current pen is unknown; the output must then begin with a reset.
  std::optional<Pen> from;
  Pen to;
  const char* expected;
};

// A reset also clears the colours, so "\x1b[0;33;40m" sends background 0 again although it did not
// change. That is still 10 bytes, against 14 for switching bold, blink and underline off one by
// one and setting the foreground.
const PenCase kPens[] = {
    {"unknown to plain: the whole reset", XtermCaps, std::nullopt, Pen{}, "\x1b(B\x1b[0m"},
    {"unknown to colours: reset and colours in one", XtermCaps, std::nullopt, Colours(7, 0), "\x1b(B\x1b[0;37;40m"},
    {"no change", XtermCaps, Colours(7, 0), Colours(7, 0), ""},
    {"both colours", XtermCaps, Colours(7, 0), Colours(11, 4), "\x1b[93;44m"},
    {"to the terminal's own foreground", XtermCaps, Colours(11, 4), Colours(-1, 4), "\x1b[39m"},
    {"blink off alone", XtermCaps, With(Colours(7, 0), false, true), Colours(7, 0), "\x1b[25m"},
    {"much off: a reset is shorter", XtermCaps, With(Colours(7, 0), true, true, true), Colours(3, 0),
     "\x1b[0;33;40m"},
    {"within a frame the reset is SGR 0 alone", XtermCaps, With(Pen{}, true, false), Pen{}, "\x1b[0m"},
    {"switched on and coloured at once", XtermCaps, Colours(7, 0), With(Colours(12, 0), false, true),
     "\x1b[5;94m"},
    {"a reset that also picks the character set", TmuxCaps, std::nullopt, Pen{}, "\x0f\x1b[0m"},
    {"its own SGR merges within a frame", TmuxCaps, With(Colours(7, 0), true, true, true), Colours(3, 0),
     "\x1b[0;33;40m"},
    {"strings that are not SGR go as they are", Tokens, std::nullopt, With(Colours(7, 0), false, true),
     "{0}{blink}{F7}{B0}"},
    {"and switch off only by a reset", Tokens, With(Colours(7, 0), false, true), Colours(7, 0), "{0}{F7}{B0}"},
};

TEST(PenChanges, SendsTheFewestBytesBetweenTwoPens) {
  for (const PenCase& c : kPens) {
    const TerminalCaps caps = c.caps();
    const PenChanges changes(caps);
    std::string out;
    changes.Append(out, c.from, c.to);
    EXPECT_EQ(out, c.expected) << c.name;
  }
}

}  // namespace
}  // namespace vorlay::test
