// What the user is in, for the information line: the edit loop, a tool, a panel or a
// dialog. Each modal routine names its mode for as long as it runs (ModeScope). A mode
// that puts a panel, a chart or a marker over the design says so: the design is then the
// screen as it was before.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

namespace vorlay {

struct Mode {
  std::string_view name;
  bool overDesign = false;
};

namespace mode {
inline constexpr Mode kEdit{"edit"};
inline constexpr Mode kMarking{"block: move to the bottom-right corner, then M C D A S B F2"};
inline constexpr Mode kMove{"move"};
inline constexpr Mode kCopy{"copy"};
inline constexpr Mode kBlockColour{"colour: Alt-B Alt-F, Enter keeps"};
inline constexpr Mode kPaint{"paint"};
inline constexpr Mode kFrame{"frame"};
inline constexpr Mode kStyle{"style"};
inline constexpr Mode kLetters{"letters", true};      // the marker bar
inline constexpr Mode kLettering{"lettering"};
inline constexpr Mode kFonts{"fonts", true};
inline constexpr Mode kCoordinates{"coordinates", true};  // the marker and its label
inline constexpr Mode kChart{"chart", true};
inline constexpr Mode kBackground{"background colour", true};
inline constexpr Mode kForeground{"foreground colour", true};
inline constexpr Mode kSave{"save dialog", true};
inline constexpr Mode kRead{"read dialog", true};
inline constexpr Mode kExport{"export dialog", true};
inline constexpr Mode kImport{"import dialog", true};
inline constexpr Mode kStatus{"status", true};
inline constexpr Mode kHelp{"help", true};
inline constexpr Mode kQuestion{"question", true};
inline constexpr Mode kShell{"shell", true};
inline constexpr Mode kOpening{"opening screen", true};
inline constexpr Mode kRecovery{"recovery", true};
}  // namespace mode

// The mode and, while block mode marks, the corner the block grows from.
struct ModeState {
  const Mode* mode = &mode::kEdit;
  std::optional<std::pair<int, int>> markFrom;
};

// Names `mode` (and the marking corner, if any) until it goes, then the outer mode again.
class ModeScope {
 public:
  ModeScope(ModeState& state, const Mode& mode, std::optional<std::pair<int, int>> markFrom = std::nullopt)
      : state_(state), outer_(state) {
    state_ = {&mode, markFrom};
  }
  ~ModeScope() { state_ = outer_; }
  ModeScope(const ModeScope&) = delete;
  ModeScope& operator=(const ModeScope&) = delete;

 private:
  ModeState& state_;
  ModeState outer_;
};

}  // namespace vorlay
