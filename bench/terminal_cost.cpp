// What the release program costs to start and to answer a key, beside a peer (aewan, a
// curses art editor in Debian) in the same run. Each program runs on a pseudo-terminal
// of our own (80x25, TERM=xterm-256color), under valgrind for instruction counts (whole
// process, cachegrind without cache simulation) and natively for time and memory.
//   start-up:   instructions from exec until the first frame has been drawn (the run
//               then ends by SIGTERM, whose few hundred instructions are included)
//   a key:      the difference between two runs that press it a different number of
//               times, divided by that difference, so start-up and exit cancel out
//   time, RSS:  median of several native runs from exec to the last byte of the first
//               frame; peak resident set size of the run
//   vorlay_terminal_cost [PATH_TO_VORLAY]
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "screen_files.h"
#include "support/process.h"
#include "support/pty_program.h"

namespace {

using namespace vorlay::e2e;
using vorlay::bench::BusyScreen;
using vorlay::bench::HelpFile;
using vorlay::bench::PlainScreen;
using namespace std::chrono_literals;

// Without a frame for this long the program is taken to be waiting for a key.
constexpr auto kQuietUnderValgrind = 1000ms;
constexpr auto kQuietNative = 100ms;
constexpr auto kKeyQuiet = 150ms;
constexpr int kNativeRuns = 31;

struct Peer {
  std::vector<std::string> argv;  // argv[0] an absolute path
};

// Presses each key and waits until the frame it causes has been written.
void Press(PtyProgram& run, const std::vector<std::string>& keys, std::chrono::milliseconds quiet) {
  for (const std::string& key : keys) {
    const std::size_t before = run.Output().size();
    run.Send(key);
    run.ReadUntil([&] { return run.Output().size() > before; }, 5s);
    run.ReadUntilQuiet(quiet, 20s);
  }
}

// Each run gets a state directory of its own: the unsaved work that ending a run by a
// signal leaves for recovery must not greet the next run with the recovery offer.
PtyOptions In(const TempDir& dir, const std::vector<std::string>& argv) {
  static int runs = 0;
  PtyOptions options;
  options.argv = argv;
  options.directory = dir.Path();
  options.env = {"XDG_STATE_HOME=" + dir.File("state-" + std::to_string(++runs))};
  return options;
}

void AwaitFirstFrame(PtyProgram& run, std::chrono::milliseconds quiet) {
  run.ReadUntil([&] { return !run.Output().empty(); }, 60s);
  run.ReadUntilQuiet(quiet, 60s);
}

void End(PtyProgram& run) {
  run.Signal(SIGTERM);
  if (!run.WaitForExit(30s)) run.Signal(SIGKILL);
}

// "I   refs:      3,292,227" in cachegrind's log.
long InstructionsInLog(const std::string& log) {
  const std::size_t at = log.find("I   refs:");
  if (at == std::string::npos) return -1;
  std::string digits;
  for (std::size_t i = at + 9; i < log.size() && log[i] != '\n'; ++i) {
    if (log[i] >= '0' && log[i] <= '9') digits += log[i];
  }
  return digits.empty() ? -1 : std::stol(digits);
}

class Valgrind {
 public:
  Valgrind(std::string valgrind, const TempDir& dir) : valgrind_(std::move(valgrind)), dir_(dir) {}

  // Instructions of a whole run that starts, presses `keys` and ends.
  long Instructions(const Peer& peer, const std::vector<std::string>& keys) const {
    std::vector<std::string> argv = {valgrind_, "--tool=cachegrind", "--cache-sim=no",
                                     "--cachegrind-out-file=/dev/null", "--log-file=" + dir_.File("cachegrind.log")};
    argv.insert(argv.end(), peer.argv.begin(), peer.argv.end());
    PtyProgram run(In(dir_, argv));
    AwaitFirstFrame(run, kQuietUnderValgrind);
    Press(run, keys, kKeyQuiet);
    End(run);
    return InstructionsInLog(dir_.Read("cachegrind.log"));
  }

  // Instructions one press of `key` adds after `before`, from runs of `few` and `many` presses.
  long PerKey(const Peer& peer, const std::vector<std::string>& before, const std::string& key, int few,
              int many) const {
    auto keys = [&](int presses) {
      std::vector<std::string> all = before;
      all.insert(all.end(), static_cast<std::size_t>(presses), key);
      return all;
    };
    return (Instructions(peer, keys(many)) - Instructions(peer, keys(few))) / (many - few);
  }

  // Inclusive instructions of the named functions in a run to the first frame (callgrind).
  std::vector<long> Inclusive(const Peer& peer, const std::vector<std::string>& functions) const {
    const std::string out = dir_.File("callgrind.out");
    std::vector<std::string> argv = {valgrind_, "--tool=callgrind", "--callgrind-out-file=" + out,
                                     "--log-file=" + dir_.File("callgrind.log")};
    argv.insert(argv.end(), peer.argv.begin(), peer.argv.end());
    PtyProgram run(In(dir_, argv));
    AwaitFirstFrame(run, kQuietUnderValgrind);
    End(run);
    const CommandResult annotated = RunCommand({"callgrind_annotate", "--inclusive=yes", "--threshold=100", out},
                                               {"PATH=/usr/local/bin:/usr/bin:/bin", "LC_ALL=C"});
    std::vector<long> costs;
    for (const std::string& function : functions) costs.push_back(CostOf(annotated.output, function));
    return costs;
  }

 private:
  // The figure on the first line of callgrind_annotate's listing that names `function`.
  static long CostOf(const std::string& listing, const std::string& function) {
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
      if (line.find(function) == std::string::npos) continue;
      std::string digits;
      for (char ch : line.substr(0, line.find('('))) {
        if (ch >= '0' && ch <= '9') digits += ch;
      }
      if (!digits.empty()) return std::stol(digits);
    }
    return -1;
  }

  std::string valgrind_;
  const TempDir& dir_;
};

struct NativeFigures {
  double milliseconds = 0;
  long peakRssKb = 0;
};

// Medians of native runs from exec to the last byte of the first frame, and of the peak
// RSS. The programs take turns, so that a busier moment of the machine falls on both.
std::vector<NativeFigures> Native(const std::vector<Peer>& peers, const TempDir& dir) {
  std::vector<std::vector<double>> times(peers.size());
  std::vector<std::vector<long>> rss(peers.size());
  for (int i = 0; i < kNativeRuns; ++i) {
    for (std::size_t p = 0; p < peers.size(); ++p) {
      PtyProgram run(In(dir, peers[p].argv));
      AwaitFirstFrame(run, kQuietNative);
      times[p].push_back(std::chrono::duration<double, std::milli>(run.LastOutput() - run.Started()).count());
      End(run);
      rss[p].push_back(run.PeakRssKb());
    }
  }
  std::vector<NativeFigures> figures;
  for (std::size_t p = 0; p < peers.size(); ++p) {
    std::sort(times[p].begin(), times[p].end());
    std::sort(rss[p].begin(), rss[p].end());
    figures.push_back({times[p][times[p].size() / 2], rss[p][rss[p].size() / 2]});
  }
  return figures;
}

std::string Thousands(long n) {
  const std::string digits = std::to_string(n < 0 ? -n : n);
  std::string text = n < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

// An aewan document (aewan(5)) of one 80x25 layer of blanks, gzipped as aewan wants it.
void WriteBlankAewanDocument(const TempDir& dir, const std::string& name) {
  std::string line;
  for (int x = 0; x < 80; ++x) line += "2007";
  std::string doc = "<Aewan Document v1\nlayer-count: int: 1\nmeta-info: str: \n<Layer\nname: str: blank\n"
                    "width: int: 80\nheight: int: 25\nvisible: bool: true\ntransparent: bool: false\n";
  for (int y = 0; y < 25; ++y) doc += "layer-line: str: " + line + "\n";
  doc += ">Layer\n>Aewan Document v1\n";
  dir.Write(name, doc);
  RunCommand({"gzip", "-n", dir.File(name)}, {"PATH=/usr/local/bin:/usr/bin:/bin"});
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const std::string program = std::filesystem::absolute(argc > 1 ? argv[1] : VORLAY_BINARY);
  const std::string valgrind = FindProgram("valgrind");
  const std::string aewan = FindProgram("aewan");
  if (valgrind.empty() || aewan.empty()) {
    std::fprintf(stderr, "vorlay_terminal_cost needs valgrind and aewan (scripts/install-deps.sh)\n");
    return 1;
  }
  TempDir dir;
  dir.Write("blank.vor", PlainScreen(0x07));
  dir.Write("busy.vor", BusyScreen());
  dir.Write("Help16.Vor", HelpFile());
  WriteBlankAewanDocument(dir, "blank.ae");
  const Peer vorlay{{program, "blank.vor", "1"}};
  const Peer vorlayBusy{{program, "busy.vor", "1"}};
  const Peer peer{{aewan, dir.File("blank.ae.gz")}};
  const Valgrind counter(valgrind, dir);

  std::printf("Instructions (valgrind, whole process), time and memory (%s, 80x25, TERM=xterm-256color)\n\n",
              program.c_str());
  const long typed = counter.PerKey(vorlay, {}, "a", 5, 35);
  const long restore = counter.PerKey(vorlayBusy, {"\x1bOP"}, "x", 0, 1);
  const long start = counter.Instructions(vorlay, {});
  const long startBusy = counter.Instructions(vorlayBusy, {});
  const long peerTyped = counter.PerKey(peer, {}, "a", 5, 35);
  const long peerStart = counter.Instructions(peer, {});
  const std::vector<long> parts = counter.Inclusive(
      vorlay, {"PROGRAM TOTALS", ":main [", "TerminalConsole::Impl::StartCurses(", ":newterm [", "TerminalRenderer::Draw("});
  const std::vector<NativeFigures> natives = Native({vorlay, peer}, dir);
  const NativeFigures& native = natives[0];
  const NativeFigures& peerNative = natives[1];

  bool met = true;
  auto line = [&](const char* what, long figure, const std::string& beside, long limit) {
    const bool ok = limit <= 0 || figure < limit;
    met = met && ok;
    std::printf("%-44s %12s  %-26s %s\n", what, Thousands(figure).c_str(), beside.c_str(),
                limit <= 0 ? "" : ((ok ? "met: < " : "MISSED: < ") + Thousands(limit)).c_str());
  };
  line("a typed key (instructions)", typed, "aewan " + Thousands(peerTyped), 3000);
  line("full-screen restore of a busy screen", restore, "", 1200000);
  line("start to first frame, blank screen", start, "aewan " + Thousands(peerStart), peerStart);
  line("start to first frame, busy screen", startBusy, "", 0);
  std::printf("  of which (callgrind): before main %s, terminal set-up %s (newterm %s), first frame %s\n",
              Thousands(parts[0] - parts[1]).c_str(), Thousands(parts[2]).c_str(), Thousands(parts[3]).c_str(),
              Thousands(parts[4]).c_str());
  std::printf("%-44s %9.2f ms  aewan %.2f ms\n", "start to first frame (median, native)", native.milliseconds,
              peerNative.milliseconds);
  std::printf("%-44s %9ld kB  aewan %ld kB\n", "peak resident set size", native.peakRssKb, peerNative.peakRssKb);
  return met ? 0 : 1;
}
