// The renderer: frames written with write(2). curses flushes its own output whenever it
// writes (start-up, cursor visibility, leaving), so the two never interleave.
#include "terminal/terminal_render.h"

#include <ncursesw/curses.h>
#include <unistd.h>

#include <cerrno>

#include "terminal/terminal_probe.h"

namespace vorlay {

void TerminalRenderer::Send(std::string_view bytes) {
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t written = write(STDOUT_FILENO, data, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;  // the terminal has gone; the hang-up ends the program
    data += written;
    left -= static_cast<std::size_t>(written);
  }
}

TerminalRenderer::TerminalRenderer(Palette palette, bool ascii) : writer_(TerminfoCaps(ascii), palette) {
  writer_.PenWasReset();
}

bool TerminalRenderer::Fits() { return COLS >= kScreenColumns && LINES >= kScreenRows; }

void TerminalRenderer::Draw(const Video& video, const Presentation& presentation) {
  Send(writer_.Frame(video, presentation, COLS, LINES));
  // Row 26, the place after the last cell, is not on the screen: the cursor hides there.
  SetCursorVisible(video.CursorY() <= kScreenRows);
}

void TerminalRenderer::ShowSizeMessage() {
  const std::string message = writer_.SizeMessage(COLS, LINES);
  if (message.empty()) return;
  Send(message);
  SetCursorVisible(false);
}

void TerminalRenderer::SetCursorVisible(bool visible) {
  if (cursorVisible_ == static_cast<int>(visible)) return;
  curs_set(visible ? 1 : 0);
  cursorVisible_ = visible;
}

}  // namespace vorlay
