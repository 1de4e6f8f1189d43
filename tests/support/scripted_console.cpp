// Scripted key source for tests.
#include "support/scripted_console.h"

#include <utility>


namespace vorlay {

// Feeds a Console from a queue: PushText appends one key per byte and WaitForKey takes keys from
// the front, ignoring its timeout.
ScriptedConsole::ScriptedConsole(Video& video, ProgramExecutor executor)
    : Console(video, std::move(executor)) {}

ProgramExecutor ScriptedConsole::RecordingExecutor(int result) {
  return [result](const std::string&, const std::string&) { return result; };
}

void ScriptedConsole::PushText(std::string_view text) {
  // The cast keeps codes above 7Fh positive where char is signed.
  for (char ch : text) Push(static_cast<std::uint8_t>(ch));
}

std::optional<Key> ScriptedConsole::WaitForKey(int) {
  if (keys_.empty()) throw ScriptExhausted();
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace vorlay
