// The terminal console's life: taking the terminal (each mode change pushed on the undo
// stack), presenting frames, handing the terminal to a program and taking it back, and
// giving it back on the way out, normal or by signal.
#include "terminal/terminal_console.h"

#include <ncursesw/curses.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cells/cp437.h"
#include "os/program_execution.h"
#include "terminal/terminal_input.h"
#include "terminal/terminal_probe.h"
#include "terminal/terminal_render.h"
#include "terminal/terminal_signals.h"

namespace vorlay {

namespace {

// ESCDELAY in the environment, as curses reads it, overrides the default Esc delay.
int EscDelayMs() {
  const char* text = std::getenv("ESCDELAY");
  if (text == nullptr || *text == '\0') return kDefaultEscDelayMs;
  char* end = nullptr;
  const long ms = std::strtol(text, &end, 10);
  return (*end == '\0' && ms >= 0 && ms <= 10000) ? static_cast<int>(ms) : kDefaultEscDelayMs;
}

std::string TerminalName() {
  const char* term = std::getenv("TERM");
  return term != nullptr ? term : "";
}

// Presses, moves while a button is held and releases, reported in SGR's form (1006).
constexpr std::string_view kMouseOn = "\x1b[?1000h\x1b[?1002h\x1b[?1006h";
constexpr std::string_view kMouseOff = "\x1b[?1006l\x1b[?1002l\x1b[?1000l";

// Row 26 at start-up when the locale is not UTF-8, until the first key: the glyphs go out in
// UTF-8 all the same, which nearly every terminal decodes.
CellRow GlyphHint() {
  constexpr std::string_view text = " Lines look wrong? This terminal may not decode UTF-8: start it with --ascii";
  constexpr std::uint8_t kAttr = 0x70;  // black on light grey, as the information row
  CellRow row{};
  for (int x = 0; x < kScreenColumns; ++x) {
    row[2 * x] = x < static_cast<int>(text.size()) ? static_cast<std::uint8_t>(text[x]) : kBlank;
    row[2 * x + 1] = kAttr;
  }
  return row;
}

}  // namespace

struct TerminalConsole::Impl {
  Impl(Video& video, const TerminalOptions& options);
  ~Impl() { Shutdown(); }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  void StartCurses(const TerminalOptions& options);
  void PushScreenMode();
  void LeaveScreenMode();
  void Present(const Presentation& presentation);
  void StopIfAsked();
  void TakeInput();
  void QuitIfAsked(const std::vector<Key>& dropped);
  void Shutdown();
  void ShowTextAboveCursor() const;

  Video& video;
  TerminalRestore restore;
  std::optional<TerminalSignals> signals;
  SCREEN* screen = nullptr;
  std::optional<TerminalRenderer> renderer;
  std::optional<TerminalInput> input;
  std::size_t screenModeDepth = 0;
  bool inScreenMode = false;
  bool mouse = false;      // the terminal is asked for the mouse while in screen mode
  bool quitAsked = false;  // Alt-X or Alt-Q came while the size message showed
  std::optional<CellRow> glyphHint;  // the information row's place until the first key
};

TerminalConsole::Impl::Impl(Video& video_, const TerminalOptions& options) : video(video_) {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    throw std::runtime_error("standard input and output must be a terminal");
  }
  // Only the character encoding comes from the locale: loading the other categories costs
  // two dozen files at start, and numbers must not take the locale's decimal comma.
  std::setlocale(LC_CTYPE, "");
  termios original{};
  tcgetattr(STDIN_FILENO, &original);
  restore.PushTermios(STDIN_FILENO, original);
  // Installed before curses starts, so curses leaves SIGINT and SIGTERM to us.
  signals.emplace(restore);
  if (options.glyphHint && !options.ascii && !LocaleIsUtf8()) glyphHint = GlyphHint();
  try {
    StartCurses(options);
    input.emplace(EscDelayMs(), signals->WakeFd());
    input->ReadMouse(mouse);
  } catch (...) {
    Shutdown();
    throw;
  }
}

void TerminalConsole::Impl::StartCurses(const TerminalOptions& options) {
  // The size comes from the terminal alone: LINES and COLUMNS would outlive any resize.
  // Set on the screen-to-be, which curses consults again on every resize.
  SCREEN* prescreen = new_prescr();
  use_env_sp(prescreen, FALSE);
  use_tioctl_sp(prescreen, TRUE);
  screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) {
    throw std::runtime_error("cannot drive the terminal \"" + TerminalName() + "\"");
  }
  set_term(screen);
  // Made first, so that a terminal it cannot drive is refused before anything is drawn.
  renderer.emplace(options.palette.value_or(Palette::kSixteen), options.ascii);
  mouse = options.mouse && ReportsMouse();
  // curses gives the terminal up to a stop by itself; the mouse goes off first.
  if (mouse) signals->WriteBeforeSuspend(kMouseOff);
  PushScreenMode();
  raw();  // Ctrl-C, Ctrl-S and Ctrl-Q arrive as keys: no signals, no flow control
  noecho();
  nonl();
  meta(stdscr, TRUE);
  keypad(stdscr, TRUE);
  // Mouse reports go to the key decoder whole, asked for or not: curses would take their
  // first bytes for its mouse key.
  keyok(KEY_MOUSE, FALSE);
  intrflush(stdscr, FALSE);
  set_escdelay(0);  // the key decoder times the Esc delay itself
  // Reading keys makes curses update a window it thinks changed, which would clear the
  // terminal under the renderer's frames; the renderer draws it all, curses nothing. One
  // update with nothing to draw sends what curses holds of its start-up (the alternate
  // screen, keypad mode) before the first frame.
  untouchwin(stdscr);
  untouchwin(newscr);
  clearok(newscr, FALSE);
  clearok(curscr, FALSE);
  leaveok(newscr, TRUE);
  doupdate();
}

void TerminalConsole::Impl::PushScreenMode() {
  screenModeDepth = restore.Depth();
  restore.PushBytes(STDOUT_FILENO, LeaveScreenModeBytes());
  if (mouse) {
    TerminalRenderer::Send(kMouseOn);
    restore.PushBytes(STDOUT_FILENO, kMouseOff);
  }
  inScreenMode = true;
}

void TerminalConsole::Impl::LeaveScreenMode() {
  if (!inScreenMode) return;
  restore.UnwindTo(screenModeDepth + 1);  // the mouse, which curses does not know of
  endwin();  // the normal way back; the stack's bytes are for when curses cannot be called
  restore.DropTo(screenModeDepth);
  inScreenMode = false;
}

void TerminalConsole::Impl::Present(const Presentation& presentation) {
  if (!TerminalRenderer::Fits()) {
    renderer->ShowSizeMessage();
  } else if (glyphHint) {
    Presentation hinted = presentation;
    hinted.infoRow = glyphHint;
    hinted.infoRowOverBottom = true;  // a terminal of 25 rows sees it too
    renderer->Draw(video, hinted);
  } else {
    renderer->Draw(video, presentation);
  }
}

void TerminalConsole::Impl::StopIfAsked() {
  int signal = signals->PendingStop();
  if (signal == 0 && input->HungUp()) signal = SIGHUP;
  if (signal == 0) return;
  Shutdown();
  TerminalSignals::EndBy(signal);
}

// Ends the program if a signal or a hang-up asked for it, else takes what the terminal has
// sent; after a resize, or a stop during which curses cleared the terminal, nothing is known
// of what it shows and the next frame redraws everything.
void TerminalConsole::Impl::TakeInput() {
  StopIfAsked();
  const bool fits = TerminalRenderer::Fits();
  QuitIfAsked(input->Drain(fits));
  if (fits) quitAsked = false;
  const bool resized = input->TakeResized();
  const bool continued = signals->TakeContinued();
  if (resized || continued) renderer->Invalidate();
  if (continued && mouse && inScreenMode) TerminalRenderer::Send(kMouseOn);  // off for the stop
}

// Keys typed while the size message shows are dropped, all but the two ways out that the
// message names: Ctrl-C, or Alt-X (Alt-Q too) then Y.
void TerminalConsole::Impl::QuitIfAsked(const std::vector<Key>& dropped) {
  for (const Key key : dropped) {
    const bool yes = key == Key::Char('Y') || key == Key::Char('y');
    if (key == Key::Char(code::kCtrlC) || (quitAsked && yes)) throw QuitRequested{};
    quitAsked = key == Key::Extended(scan::kAltX) || key == Key::Extended(scan::kAltQ);
  }
}

void TerminalConsole::Impl::Shutdown() {
  LeaveScreenMode();
  restore.UnwindTo(0);
  input.reset();  // its window goes with the screen
  if (screen != nullptr) delscreen(screen);
  screen = nullptr;
  signals.reset();
}

// The lines written above the cursor (the shell command's instruction) stay in view
// when the terminal is handed over, as they would on a console of its own.
void TerminalConsole::Impl::ShowTextAboveCursor() const {
  std::string text;
  for (int y = 1; y < video.CursorY() && y <= kScreenRows; ++y) {
    std::string line;
    for (int x = 1; x <= kScreenColumns; ++x) line += Cp437Utf8(video.ReadByte(CellOffset(x, y)));
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + "\n";
  }
  std::fputs(text.c_str(), stdout);
  std::fflush(stdout);
}

TerminalConsole::TerminalConsole(Video& video, const TerminalOptions& options)
    : Console(video, ExecuteProgram), impl_(std::make_unique<Impl>(video, options)) {}

TerminalConsole::~TerminalConsole() = default;

// What is shown is shown once: a wait whose time ran out ends without another frame. A
// resize that brings row 26 or takes it away ends the wait too, as the information row is
// made only where it shows.
std::optional<Key> TerminalConsole::WaitForKey(int timeoutMs) {
  Impl& term = *impl_;
  using Clock = std::chrono::steady_clock;
  const bool infoRow = TerminalRenderer::HasInfoRow();
  const Clock::time_point deadline =
      timeoutMs >= 0 ? Clock::now() + std::chrono::milliseconds(timeoutMs) : Clock::time_point{};
  for (bool shown = false;; shown = true) {
    term.TakeInput();
    if (term.input->HasKey()) {
      term.glyphHint.reset();
      return term.input->PopKey();
    }
    term.StopIfAsked();
    if (TerminalRenderer::HasInfoRow() != infoRow) return std::nullopt;
    int waitMs = timeoutMs;
    if (timeoutMs >= 0 && shown) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) return std::nullopt;
      waitMs = static_cast<int>(left.count());
    }
    term.Present(CurrentPresentation());
    term.input->Wait(waitMs);
  }
}

bool TerminalConsole::ShowsInfoRow() const { return TerminalRenderer::HasInfoRow(); }

bool TerminalConsole::KeyWaiting() {
  Impl& term = *impl_;
  term.TakeInput();
  if (term.input->HasKey()) return true;
  term.Present(CurrentPresentation());
  return false;
}

void TerminalConsole::Suspend() {
  impl_->LeaveScreenMode();
  impl_->ShowTextAboveCursor();
}

void TerminalConsole::Resume() {
  Impl& term = *impl_;
  // Coming back: curses restores its modes on the next update, which starts from a
  // cleared terminal so that the next frame paints the whole screen.
  werase(stdscr);
  clearok(curscr, TRUE);
  wnoutrefresh(stdscr);
  doupdate();
  term.PushScreenMode();
  term.renderer->Invalidate();
}

}  // namespace vorlay
