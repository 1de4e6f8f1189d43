// The tmux session. The program runs under a wrapper shell that saves `stty -g` before
// and after it and writes its exit status to a file, then stays, so the pane (and what
// the program left on it) can still be read once the program has ended.
#include "support/tmux_session.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace vorlay::e2e {

namespace {

constexpr const char* kWrapper =
    "stty -g > stty.before\n"
    "\"$@\"\n"
    "status=$?\n"
    "stty -g > stty.after\n"
    "echo $status > status.part && mv status.part status\n"
    "exec sleep 1000000\n";

constexpr const char* kConfig =
    "set -g default-terminal tmux-256color\n"
    "set -s escape-time 0\n"
    "set -g status off\n"
    "set -g remain-on-exit on\n";

constexpr const char* kReadDialogPrompt = "Read screen from which file? (ESC cancels)";
constexpr const char* kSizeMessage = "Please make the terminal at least 80x25";

std::string ServerName() {
  static std::atomic<int> sessions{0};
  return "vorlay-e2e-" + std::to_string(getpid()) + "-" + std::to_string(sessions++);
}

// The parent of a process, or -1. Processes come and go while /proc is read, so a read
// can fail at any point; plain reads keep that from turning into an exception.
int ParentOf(int pid) {
  const int fd = open(("/proc/" + std::to_string(pid) + "/stat").c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  char text[512];
  const ssize_t got = read(fd, text, sizeof text - 1);
  close(fd);
  if (got <= 0) return -1;
  text[got] = '\0';
  // The command name in brackets may hold spaces; the parent pid is the second field after it.
  const char* close = std::strrchr(text, ')');
  char state = 0;
  int parent = -1;
  if (close == nullptr || std::sscanf(close + 1, " %c %d", &state, &parent) != 2) return -1;
  return parent;
}

// The design's 25 rows; the information row below them is not part of it.
bool AllBlank(const std::vector<std::string>& lines) {
  for (std::size_t y = 0; y < lines.size() && y < 25; ++y) {
    if (!lines[y].empty()) return false;
  }
  return true;
}

}  // namespace

TmuxSession::TmuxSession(int width, int height)
    : server_(ServerName()), width_(width), height_(height) {
  env_ = {"PATH=/usr/local/bin:/usr/bin:/bin", "LANG=C.UTF-8", "HOME=" + dir_.Path(),
          "SHELL=/bin/sh", "TMUX_TMPDIR=" + dir_.Path()};
  // The sanitized build reads its options (leak suppressions) from the environment.
  for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
    if (const char* value = std::getenv(name)) env_.push_back(std::string(name) + "=" + value);
  }
  dir_.Write(".run.sh", kWrapper);
  dir_.Write(".tmux.conf", kConfig);
}

TmuxSession::~TmuxSession() {
  if (!Dir().Exists("status")) {
    const int pid = ProgramPid();
    if (pid > 0) kill(pid, SIGKILL);
  }
  Tmux({"kill-server"});
}

std::string TmuxSession::Tmux(std::vector<std::string> args) {
  std::vector<std::string> argv = {"tmux", "-L", server_, "-f", dir_.File(".tmux.conf")};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunCommand(argv, env_).output;
}

void TmuxSession::Start(const std::vector<std::string>& args) {
  viewer_.reset();
  std::vector<std::string> command = {"new-session", "-d", "-s", "vorlay", "-x", std::to_string(width_),
                                      "-y", std::to_string(height_), "-c", dir_.Path(), "--",
                                      "/bin/sh", dir_.File(".run.sh"), VORLAY_BINARY};
  command.insert(command.end(), programOptions_.begin(), programOptions_.end());
  command.insert(command.end(), args.begin(), args.end());
  Tmux(command);
  if (!WaitUntil([this] { return ProgramPid() > 0 || Dir().Exists("status"); }, kPatience)) {
    throw std::runtime_error("the program did not start under tmux");
  }
}

void TmuxSession::StartEditor(const std::vector<std::string>& args) {
  Start(args);
  PressThroughStartUp(args.size() == 2);
}

void TmuxSession::StartAgain(const std::vector<std::string>& args) {
  if (!Dir().Exists("status")) throw std::runtime_error("the program is still running");
  viewer_.reset();
  Tmux({"kill-server"});
  // A server of a new name: the old one may still be going down and would take the new
  // session with it.
  server_ = ServerName();
  for (const char* record : {"status", "stty.before", "stty.after"}) std::remove(Dir().File(record).c_str());
  Start(args);
}

void TmuxSession::StartEditorAgain(const std::vector<std::string>& args) {
  StartAgain(args);
  PressThroughStartUp(args.size() == 2);
}

void TmuxSession::SetEnv(const std::string& name, const std::string& value) {
  std::erase_if(env_, [&](const std::string& entry) { return entry.starts_with(name + "="); });
  env_.push_back(name + "=" + value);
}

void TmuxSession::PressThroughStartUp(bool named) {
  // The opening screen gets one key, even if it was caught half drawn; the read dialog
  // always follows it. Once the dialog has been cancelled the design it gives back is
  // blank, and the cursor is back at (40,13), where the dialog found it.
  bool openingKeyed = false;
  bool dismissed = false;
  const bool ready = WaitUntil(
      [&] {
        if (!AlternateScreen()) return false;
        const std::string screen = Screen();
        if (screen.find(kReadDialogPrompt) != std::string::npos) {
          Keys({"Escape"});
          dismissed = WaitUntil([&] { return Screen().find(kReadDialogPrompt) == std::string::npos; }, kPatience);
          return false;
        }
        if (dismissed) return AllBlank(Lines()) && Cursor() == std::make_pair(40, 13);
        // A screen read from the command line comes with no dialog, the cursor at (40,13).
        if (named) return Cursor() == std::make_pair(40, 13);
        // A terminal still too small drops keys; blank is a frame not yet drawn.
        if (openingKeyed || AllBlank(Lines()) || screen.find(kSizeMessage) != std::string::npos) return false;
        Keys({"Escape"});
        openingKeyed = true;
        return false;
      },
      kPatience);
  if (!ready) throw std::runtime_error("the editor did not get ready; screen:\n" + Screen());
}

void TmuxSession::MoveCursor(int x, int y) {
  std::vector<std::string> command = {"send-keys", "-t", "vorlay", "Home"};
  command.insert(command.end(), static_cast<std::size_t>(y - 1), "Down");
  command.insert(command.end(), static_cast<std::size_t>(x - 1), "Right");
  Tmux(command);
  if (!WaitForCursor(x, y)) {
    throw std::runtime_error("the cursor did not reach (" + std::to_string(x) + "," + std::to_string(y) + ")");
  }
}

void TmuxSession::Keys(std::initializer_list<std::string_view> names) {
  std::vector<std::string> command = {"send-keys", "-t", "vorlay"};
  for (std::string_view name : names) command.emplace_back(name);
  Tmux(command);
}

void TmuxSession::Keys(std::string_view name, int times) {
  Tmux({"send-keys", "-t", "vorlay", "-N", std::to_string(times), std::string(name)});
}

void TmuxSession::Type(std::string_view text) { Tmux({"send-keys", "-t", "vorlay", "-l", std::string(text)}); }

void TmuxSession::SendBytes(std::string_view bytes) {
  std::vector<std::string> command = {"send-keys", "-t", "vorlay", "-H"};
  for (char byte : bytes) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned char>(byte));
    command.emplace_back(digits);
  }
  Tmux(command);
}

namespace {

std::string MouseReport(int button, int x, int y, char final) {
  return "\x1b[<" + std::to_string(button) + ";" + std::to_string(x) + ";" + std::to_string(y) + final;
}

}  // namespace

void TmuxSession::Press(int x, int y) { SendBytes(MouseReport(0, x, y, 'M')); }
void TmuxSession::Drag(int x, int y) { SendBytes(MouseReport(32, x, y, 'M')); }
void TmuxSession::Release(int x, int y) { SendBytes(MouseReport(0, x, y, 'm')); }

bool TmuxSession::MouseAsked() {
  return Tmux({"display-message", "-p", "-t", "vorlay", "#{mouse_any_flag}"}).rfind('1', 0) == 0;
}

bool TmuxSession::MouseSgr() {
  return Tmux({"display-message", "-p", "-t", "vorlay", "#{mouse_sgr_flag}"}).rfind('1', 0) == 0;
}

void TmuxSession::Resize(int width, int height) {
  width_ = width;
  height_ = height;
  viewer_.reset();
  Tmux({"resize-window", "-t", "vorlay", "-x", std::to_string(width), "-y", std::to_string(height)});
}

void TmuxSession::Signal(int signal) {
  const int pid = ProgramPid();
  if (pid <= 0) throw std::runtime_error("the program is not running");
  kill(pid, signal);
}

int TmuxSession::ProgramPid() {
  const std::string text = Tmux({"display-message", "-p", "-t", "vorlay", "#{pane_pid}"});
  const int shell = std::atoi(text.c_str());
  if (shell <= 0) return -1;
  DIR* proc = opendir("/proc");
  if (proc == nullptr) return -1;
  int found = -1;
  while (const dirent* entry = readdir(proc)) {
    const int pid = std::atoi(entry->d_name);
    if (pid > 0 && ParentOf(pid) == shell) {
      found = pid;
      break;
    }
  }
  closedir(proc);
  return found;
}

std::vector<std::string> TmuxSession::Lines() {
  const std::string text = Tmux({"capture-pane", "-p", "-t", "vorlay"});
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string line = text.substr(start, end - start);
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
  }
  lines.resize(static_cast<std::size_t>(height_));
  return lines;
}

std::string TmuxSession::Row(int y) {
  const std::vector<std::string> lines = Lines();
  return y >= 1 && y <= static_cast<int>(lines.size()) ? lines[y - 1] : "";
}

std::string TmuxSession::Screen() {
  std::string screen;
  for (const std::string& line : Lines()) screen += line + "\n";
  return screen;
}

PtyProgram& TmuxSession::Viewer() {
  if (!viewer_) {
    PtyOptions options;
    // The server's socket, where TMUX_TMPDIR puts it (the client gets no TMUX_TMPDIR).
    const std::string socket = dir_.Path() + "/tmux-" + std::to_string(getuid()) + "/" + server_;
    options.argv = {FindProgram("tmux"), "-S", socket, "attach-session", "-r", "-f", "ignore-size", "-t", "vorlay"};
    options.directory = dir_.Path();
    options.width = width_;
    options.height = height_;
    viewer_ = std::make_unique<PtyProgram>(options);
  }
  viewer_->ReadUntilQuiet(std::chrono::milliseconds(30));
  return *viewer_;
}

std::vector<std::vector<TermCell>> TmuxSession::Cells() {
  // The viewer is a client of its own and may trail the server under load: its cells are
  // read once it shows the text the server has.
  PtyProgram& viewer = Viewer();
  viewer.ReadUntil([&] { return ViewerLines() == Lines(); }, kPatience);
  const VtermScreen& screen = viewer.Screen();
  std::vector<std::vector<TermCell>> rows(static_cast<std::size_t>(height_));
  for (int y = 1; y <= height_; ++y) {
    for (int x = 1; x <= width_; ++x) {
      const ScreenCell cell = screen.Cell(x, y);
      rows[y - 1].push_back({Utf8(cell.ch), cell.fg, cell.bg, cell.bold, cell.blink, cell.underline, cell.reverse});
    }
  }
  return rows;
}

std::vector<std::string> TmuxSession::ViewerLines() {
  std::vector<std::string> lines;
  for (int y = 1; y <= height_; ++y) lines.push_back(viewer_->Screen().Row(y));
  return lines;
}

TermCell TmuxSession::Cell(int x, int y) {
  const auto rows = Cells();
  if (y < 1 || y > static_cast<int>(rows.size())) return {};
  const auto& row = rows[y - 1];
  return x >= 1 && x <= static_cast<int>(row.size()) ? row[x - 1] : TermCell{};
}

std::pair<int, int> TmuxSession::Cursor() {
  const std::string text = Tmux({"display-message", "-p", "-t", "vorlay", "#{cursor_x} #{cursor_y}"});
  int x = -1;
  int y = -1;
  std::sscanf(text.c_str(), "%d %d", &x, &y);
  return {x + 1, y + 1};
}

bool TmuxSession::AlternateScreen() {
  return Tmux({"display-message", "-p", "-t", "vorlay", "#{alternate_on}"}).rfind('1', 0) == 0;
}

bool TmuxSession::WaitForText(std::string_view text, std::chrono::milliseconds timeout) {
  return WaitUntil([&] { return Screen().find(text) != std::string::npos; }, timeout);
}

bool TmuxSession::WaitForRow(int y, std::string_view text, std::chrono::milliseconds timeout) {
  return WaitUntil([&] { return Row(y) == text; }, timeout);
}

bool TmuxSession::WaitForCursor(int x, int y, std::chrono::milliseconds timeout) {
  return WaitUntil([&] { return Cursor() == std::make_pair(x, y); }, timeout);
}

bool TmuxSession::WaitForBlank(std::chrono::milliseconds timeout) {
  return WaitUntil([&] { return AllBlank(Lines()); }, timeout);
}

std::optional<ExitStatus> TmuxSession::WaitForExit(std::chrono::milliseconds timeout) {
  if (!WaitUntil([this] { return Dir().Exists("status"); }, timeout)) return std::nullopt;
  const int status = std::atoi(Dir().Read("status").c_str());
  // The shell reports a death by signal n as status 128 + n.
  if (status > 128) return ExitStatus{0, status - 128};
  return ExitStatus{status, 0};
}

bool TmuxSession::TerminalModesRestored() const {
  return Dir().Exists("stty.after") && Dir().Read("stty.before") == Dir().Read("stty.after");
}

}  // namespace vorlay::e2e
