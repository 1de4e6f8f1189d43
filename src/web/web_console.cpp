// The page side of the console: frames handed to the page's drawing, keys taken from its
// queue, the wait for the next one through Asyncify.
#include "web/web_console.h"

#include <emscripten.h>

#include "os/dos_files.h"
#include "web/page_events.h"

namespace vorlay::web {

namespace {

// Module.vorlayPage is the page's side (web/page.js), given to the module when it starts.
EM_JS(int, vorlay_page_style, (), { return Module.vorlayPage.styleBits(); });

EM_JS(void, vorlay_page_show, (const std::uint8_t* cells, const std::uint8_t* infoRow, const std::uint32_t* shown,
                               const std::uint32_t* hidden, int width, int height, int firstRow, int rowCount,
                               int cursorX, int cursorY, std::uint32_t cursorRgba), {
  Module.vorlayPage.show(
    {cells, infoRow, shown, hidden, width, height, firstRow, rowCount, cursorX, cursorY, cursorRgba});
});

EM_JS(int, vorlay_page_take_event, (), { return Module.vorlayPage.takeEvent(); });

EM_JS(int, vorlay_page_has_event, (), { return Module.vorlayPage.hasEvent() ? 1 : 0; });

// The next event, or kNoEvent once timeoutMs have gone by (never, when it is negative).
EM_ASYNC_JS(int, vorlay_page_wait_event, (int timeoutMs), { return await Module.vorlayPage.waitEvent(timeoutMs); });

EM_JS(void, vorlay_page_ended, (), { Module.vorlayPage.ended(); });

constexpr int kNinePixelBit = 1;
constexpr int kIceBit = 2;

WebConsole* presented = nullptr;  // the console the page's redraw requests reach

int NoProgram(const std::string&, const std::string&) { return dos::kFileNotFound; }

}  // namespace

WebConsole::WebConsole(Video& video) : Console(video, NoProgram) { presented = this; }

WebConsole::~WebConsole() { presented = nullptr; }

void WebConsole::Present() {
  const int bits = vorlay_page_style();
  const formats::RasterStyle style{.ninePixel = (bits & kNinePixelBit) != 0, .ice = (bits & kIceBit) != 0};
  const Presentation& extras = CurrentPresentation();
  const DrawnRows rows = frame_.Draw(video_.Bytes(), extras, style);
  const int x = CursorX();
  const int y = CursorY();
  const std::uint8_t attr = InsideScreen(CellOffset(x, y)) ? video_.ReadByte(CellOffset(x, y) + 1) : 0;
  vorlay_page_show(video_.Bytes().data(), extras.infoRow ? extras.infoRow->data() : nullptr, frame_.Shown(),
                   frame_.Hidden(), frame_.Width(), frame_.Height(), rows.first, rows.count, x, y,
                   RgbaWord(attr & 0x0F));
}

std::optional<Key> WebConsole::WaitForKey(int timeoutMs) {
  for (;;) {
    int event = vorlay_page_take_event();
    if (event == kNoEvent) {
      Present();
      event = vorlay_page_wait_event(timeoutMs);
      if (event == kNoEvent) return std::nullopt;
    }
    if (const std::optional<Key> key = KeyOfEvent(event)) return *key;
  }
}

bool WebConsole::KeyWaiting() {
  if (vorlay_page_has_event() != 0) return true;
  Present();
  return false;
}

void WebConsole::End() {
  Present();
  vorlay_page_ended();
}

}  // namespace vorlay::web

// Called by the page when it draws differently (column width, iCE) while the editor waits.
extern "C" EMSCRIPTEN_KEEPALIVE void vorlay_web_redraw() {
  if (vorlay::web::presented != nullptr) vorlay::web::presented->Present();
}
