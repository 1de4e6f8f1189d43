// Opening a file from the user's disk, and the page's door to it.
#include "web/opened_file.h"

#include <emscripten.h>

#include <optional>

#include "fonts/font_file.h"
#include "formats/formats.h"

namespace vorlay::web {

namespace {

// Tries the bytes as a lettering font, then as an importable format, and otherwise counts them as
// plain screen records; each outcome gives a message, and a successful import also gives converted
// records. The exported function keeps the result in a file-level object and hands the page
// pointers into it, which hold only until the next call.
std::string BaseName(std::string_view name) {
  const std::size_t slash = name.find_last_of("/\\");
  if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
  return name.empty() ? "untitled" : std::string(name);
}

std::string Stem(const std::string& name) {
  const std::size_t dot = name.find_last_of('.');
  // Only the last extension goes: "a.b.ans" gives "a.b". A name whose only dot comes first, such
  // as ".ans", stays whole.
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string Screens(std::size_t count) { return std::to_string(count) + (count == 1 ? " screen" : " screens"); }

OpenedFile Imported(const std::string& name, formats::Format format, std::span<const std::uint8_t> bytes) {
  const formats::ImportResult imported = formats::Import(format, bytes);
  // A failed import leaves convertedName empty, which marks that there is no conversion, and
  // carries the error in the message.
  if (!imported.ok()) return {"", "", name + ": " + imported.error};
  OpenedFile opened;
  opened.convertedName = Stem(name) + ".scr";
  for (const formats::Record& record : imported.records) opened.converted.append(record.begin(), record.end());
  opened.message = name + " (" + std::string(formats::InfoOf(format).name) + "): " +
                   Screens(imported.records.size()) + " in the screen file " + opened.convertedName +
                   "; read it with Alt-R, or import " + name + " with Alt-I";
  for (const std::string& note : imported.notes) opened.message += "; " + note;
  return opened;
}

}  // namespace

OpenedFile OpenForEditing(std::string_view name, std::span<const std::uint8_t> bytes) {
  const std::string base = BaseName(name);
  const fonts::FontFile font = fonts::ReadFontFile(bytes, base);
  // An empty error means the bytes were read as a font, so such a file never reaches the
  // importers.
  if (font.error.empty()) return {"", "", base + ": a lettering font; Alt-T offers it"};
  if (const std::optional<formats::Format> format = formats::ImportFormatFor(base, bytes)) {
    return Imported(base, *format, bytes);
  }
  // The division rounds down: a trailing partial record is not counted, and a file shorter than
  // one record reports 0 screens.
  return {"", "", base + ": " + Screens(bytes.size() / formats::kRecordBytes) + "; read it with Alt-R"};
}

}  // namespace vorlay::web

namespace {

// What the page reads back from vorlay_web_open: four 32-bit words.
struct OpenReply {
  const char* convertedName;
  const char* message;
  const char* converted;
  // The length of converted, which may contain zero bytes and so cannot be measured as a C string.
  std::uint32_t size;
};

// Owns the text and records that reply points to, so both must outlive the call.
vorlay::web::OpenedFile lastOpened;
OpenReply reply;

}  // namespace

// The page hands over a file it read from the disk; it writes the conversion it is given.
extern "C" EMSCRIPTEN_KEEPALIVE const OpenReply* vorlay_web_open(const char* name, const std::uint8_t* bytes,
                                                                std::uint32_t size) {
  lastOpened = vorlay::web::OpenForEditing(name, std::span(bytes, size));
  reply = {lastOpened.convertedName.c_str(), lastOpened.message.c_str(), lastOpened.converted.data(),
           static_cast<std::uint32_t>(lastOpened.converted.size())};
  return &reply;
}
