// Drives the built program in a real terminal: a private tmux server per session (its
// own socket under the session's temporary directory), 80x25 unless asked otherwise,
// escape-time 0, TERM=tmux-256color, and an environment of only PATH, HOME, SHELL, a
// UTF-8 locale and the sanitizer options. The program is given --palette 16 before its
// own arguments, so that colours read back as the 16 terminal colours the checks name,
// unless the test leaves the palette to the terminal (ColoursByTerminal). Nothing sleeps a fixed time: every wait
// polls the screen with a deadline. Later tests reuse this to drive whole journeys.
#pragma once

#include <chrono>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/process.h"
#include "support/pty_program.h"

namespace vorlay::e2e {

// One terminal cell as tmux shows it: the glyph (UTF-8) and its look. Colours are
// terminal colour indices, -1 for the terminal's own.
struct TermCell {
  std::string glyph = " ";
  int fg = -1;
  int bg = -1;
  bool bold = false;
  bool blink = false;
  bool underline = false;
  bool reverse = false;
};

// How the program ended: its exit code, or the signal that ended it.
struct ExitStatus {
  int code = 0;
  int signal = 0;
};

class TmuxSession {
 public:
  explicit TmuxSession(int width = 80, int height = 25);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // The program's working directory; put fixture files here before starting.
  const TempDir& Dir() const { return dir_; }

  // Starts the program with `args` under a small shell that records the terminal's
  // modes before and after it, and its exit status.
  void Start(const std::vector<std::string>& args = {});
  // Starts the program and presses through start-up until the editor waits in its edit
  // loop: past the opening screen (any key) and the read dialog (Esc), which leaves a
  // blank screen with the cursor back at (40,13). Given a screen file and a
  // number it opens that screen with the cursor at (40,13) and no dialog.
  void StartEditor(const std::vector<std::string>& args = {});
  // Once the program has ended: runs it again in the same directory (whatever it wrote
  // there stays), and with StartEditorAgain presses through start-up as StartEditor does.
  void StartAgain(const std::vector<std::string>& args = {});
  void StartEditorAgain(const std::vector<std::string>& args = {});
  // The programs started from now on choose their palette as the terminal says.
  void ColoursByTerminal() { programOptions_.clear(); }
  // An environment variable for the programs started from now on (HOME is the session's
  // directory, so recovery files go to its .local/state/vorlay unless XDG_STATE_HOME says).
  void SetEnv(const std::string& name, const std::string& value);
  // The pressing-through part alone, for a program already started. `named` is true
  // when it was given a screen file and number (then its screen need not be blank).
  void PressThroughStartUp(bool named = false);
  // Puts the editing cursor at (x, y) with Home and the arrow keys, and waits for it.
  void MoveCursor(int x, int y);

  // Keys by tmux name: "Left", "C-Right", "M-q", "Escape", "F7", "Enter", "y".
  void Keys(std::initializer_list<std::string_view> names);
  // One key by name, pressed `times` times.
  void Keys(std::string_view name, int times);
  // Literal UTF-8 text, typed as it stands.
  void Type(std::string_view text);
  // Raw bytes, delivered exactly (for sequences no key would send).
  void SendBytes(std::string_view bytes);
  // The terminal's mouse report (SGR) of the left button pressed, moved while held or let go
  // on cell (x, y), 1-based, as a terminal that was asked for the mouse sends it.
  void Press(int x, int y);
  void Drag(int x, int y);
  void Release(int x, int y);
  // Whether the program has asked the terminal for the mouse (tmux's mouse_any_flag), and in
  // SGR's form (mouse_sgr_flag).
  bool MouseAsked();
  bool MouseSgr();
  void Resize(int width, int height);
  // Sends `signal` to the program (not to the shell around it).
  void Signal(int signal);

  // The rows as text, trailing blanks removed; Row(y) is 1-based.
  std::vector<std::string> Lines();
  std::string Row(int y);
  // All rows, one per line: for failure messages.
  std::string Screen();
  // Cells as a user sees them through a client attached to the session (capture-pane
  // leaves out the colours of erased cells).
  TermCell Cell(int x, int y);
  // Every cell of every row, trailing blanks included: Cells()[y - 1][x - 1].
  std::vector<std::vector<TermCell>> Cells();
  // The terminal cursor, 1-based.
  std::pair<int, int> Cursor();
  bool AlternateScreen();

  bool WaitForText(std::string_view text, std::chrono::milliseconds timeout = kPatience);
  bool WaitForRow(int y, std::string_view text, std::chrono::milliseconds timeout = kPatience);
  bool WaitForCursor(int x, int y, std::chrono::milliseconds timeout = kPatience);
  // Every row of the design blank (colours aside); the information row may show.
  bool WaitForBlank(std::chrono::milliseconds timeout = kPatience);
  std::optional<ExitStatus> WaitForExit(std::chrono::milliseconds timeout = kPatience);
  // The terminal modes (stty) after the program ended are those from before it started.
  bool TerminalModesRestored() const;

  // A tmux command against this session's server; gives its output.
  std::string Tmux(std::vector<std::string> args);

 private:
  int ProgramPid();
  // A read-only client of the session on a pseudo-terminal of our own, made when first
  // needed and again after the server or the size changed.
  PtyProgram& Viewer();
  // What the viewer shows, row by row, as Lines() gives the server's.
  std::vector<std::string> ViewerLines();

  TempDir dir_;
  std::string server_;
  int width_;
  int height_;
  std::vector<std::string> env_;
  std::vector<std::string> programOptions_ = {"--palette", "16"};
  std::unique_ptr<PtyProgram> viewer_;
};

}  // namespace vorlay::e2e
