// Telling font files apart and reading them.
#include "fonts/font_file.h"

#include <optional>
#include <utility>

#include "fonts/cp437_nearest.h"
#include "fonts/figlet_font.h"
#include "fonts/text_lines.h"
#include "fonts/thedraw_font.h"
#include "fonts/zip_member.h"

namespace vorlay::fonts {

namespace {

// A build without minizip and libdeflate (the browser's) reads no zipped fonts, and says so.
#ifdef VORLAY_NO_ZIP
constexpr bool kUnzips = false;
#else
// Where this is false, the unzipping branch of ReadFontFile is a discarded statement. It is still
// compiled, since the function is no template, but it creates no need for a definition of
// UnzipFirstMember when linking.
constexpr bool kUnzips = true;
#endif

FontFile Failed(std::string why) {
  FontFile file;
  file.error = std::move(why);
  return file;
}

// Exactly one reader gets the bytes. Parse and ParseFile write straight into `file.error`, so when
// either gives back no font, `fonts` stays empty and the reason is already in place.
FontFile ReadUnpacked(std::span<const std::uint8_t> bytes, std::string_view fileName) {
  FontFile file;
  if (FigletFont::Recognises(bytes)) {
    if (std::unique_ptr<FigletFont> font = FigletFont::Parse(bytes, FontNameOfFile(fileName), file.error)) {
      file.fonts.push_back(std::move(font));
    }
  } else if (TheDrawFont::Recognises(bytes)) {
    for (std::unique_ptr<TheDrawFont>& font : TheDrawFont::ParseFile(bytes, file.error)) {
      file.fonts.push_back(std::move(font));
    }
  } else {
    file.error = "not a FIGlet, toilet or TheDraw font";
  }
  return file;
}

}  // namespace

// Only the last extension goes, so "a/b.c.flf" gives "b.c". A dot at the very start is kept, which
// leaves ".flf" whole instead of giving an empty name.
std::string FontNameOfFile(std::string_view fileName) {
  const std::size_t slash = fileName.find_last_of('/');
  std::string_view base = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
  const std::size_t dot = base.find_last_of('.');
  if (dot != std::string_view::npos && dot > 0) base = base.substr(0, dot);
  std::u32string decoded;
  AppendDecoded({reinterpret_cast<const std::uint8_t*>(base.data()), base.size()}, TextEncoding::kUtf8, decoded);
  std::string name;
  // One code point becomes one byte here, so the result may differ from the name on disk and
  // cannot serve as a path.
  for (char32_t ch : decoded) name += static_cast<char>(Cp437Nearest(ch));
  return name;
}

FontFile ReadFontFile(std::span<const std::uint8_t> bytes, std::string_view fileName) {
  if (bytes.size() > kMaxFontFileBytes) return Failed("the file is too large to be a font");
  if (!IsZip(bytes)) return ReadUnpacked(bytes, fileName);
  if constexpr (!kUnzips) {
    return Failed("zipped fonts are not read by this build: it was built without minizip");
  } else {
    std::string error;
    const std::optional<std::vector<std::uint8_t>> unpacked = UnzipFirstMember(bytes, kMaxFontFileBytes, error);
    if (!unpacked) return Failed(std::move(error));
    // One layer of packing is undone and no more, so the work per file stays bounded.
    if (IsZip(*unpacked)) return Failed("a zip archive inside a zip archive is no font");
    return ReadUnpacked(*unpacked, fileName);
  }
}

}  // namespace vorlay::fonts
