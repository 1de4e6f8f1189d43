// XBin export and import.
#include "formats/xbin.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "font8x16_table.h"
#include "formats/bin.h"
#include "formats/vga_palette.h"
#include "formats/xbin_runs.h"

namespace vorlay::formats {

namespace {

// Writes records as compressed XBin and reads XBin files back into records. The import goes
// through the file in order: magic, header, palette and font blocks, then cells, with `at`
// carrying the position from one step to the next. HeaderError has to pass before anything is
// sized from the header. Each helper gives an empty string for success or the reason for the
// failure, which ImportXBin turns into an error result, while differences that can be lived with
// are collected as notes.
constexpr char kMagic[] = "XBIN\x1a";
constexpr std::size_t kHeaderBytes = 11;
constexpr std::size_t kPaletteBytes = 48;
constexpr std::uint8_t kStandardFontHeight = 16;
constexpr std::uint8_t kMaxFontHeight = 32;

enum Flag : std::uint8_t {
  kPaletteFlag = 0x01, kFontFlag = 0x02, kCompressFlag = 0x04, kNonBlinkFlag = 0x08, k512CharsFlag = 0x10,
};

// Words are stored low byte first, so 80 is written as 50h 00h. Bits above the 16th are dropped.
void PutWord(std::string& out, std::uint32_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

// Does not check the bounds: the caller makes sure that at + 1 lies within the bytes.
unsigned Word(std::span<const std::uint8_t> bytes, std::size_t at) { return bytes[at] | (bytes[at + 1] << 8); }

bool StandardPalette(const std::uint8_t* palette) {
  for (std::size_t i = 0; i < kVgaPalette.size(); ++i) {
    const Rgb c = kVgaPalette[i];
    const std::uint8_t* p = palette + i * 3;
    // The table's 8-bit components are brought down to six bits to match the file's, so AAh
    // compares as 2Ah. The top two bits of the file's bytes are ignored.
    if ((p[0] & 0x3F) != Dac6(c.r) || (p[1] & 0x3F) != Dac6(c.g) || (p[2] & 0x3F) != Dac6(c.b)) return false;
  }
  return true;
}

bool StandardFont(const std::uint8_t* font, std::size_t height) {
  // The height is compared first, because the memcmp reads the whole standard table and a font of
  // fewer lines could end before it.
  return height == kStandardFontHeight &&
         std::memcmp(font, generated::kFont8x16.data(), generated::kFont8x16.size()) == 0;
}

struct Header {
  unsigned width;
  unsigned height;
  unsigned fontHeight;
  std::uint8_t flags;
};

std::string HeaderError(const Header& header) {
  if (header.width != kColumns) {
    return "is an XBin " + std::to_string(header.width) + " columns wide; only 80 columns can be read";
  }
  if (header.height == 0) return "is an XBin of no rows";
  if (header.height > static_cast<unsigned>(kMaxImportRows)) {
    return "is taller than " + std::to_string(kMaxImportRows) + " rows";
  }
  // The font height matters only when a font block follows. This limit keeps that block to 512 *
  // 32 = 16384 bytes at most.
  if ((header.flags & kFontFlag) && (header.fontHeight == 0 || header.fontHeight > kMaxFontHeight)) {
    return "gives a font height of " + std::to_string(header.fontHeight) + " (1 to 32 can be read)";
  }
  return {};
}

// The palette and font blocks, which a record cannot keep: noted where they differ.
std::string ReadBlocks(std::span<const std::uint8_t> bytes, const Header& header, std::size_t& at,
                       std::vector<std::string>& notes) {
  if (header.flags & kPaletteFlag) {
    // `at` is never past the end here, as the header's length was checked, so the subtraction
    // cannot wrap.
    if (bytes.size() - at < kPaletteBytes) return "is cut short in its palette";
    if (!StandardPalette(bytes.data() + at)) {
      notes.push_back("has a palette of its own, which a screen cannot keep: the standard VGA colours are used");
    }
    at += kPaletteBytes;
  }
  if (header.flags & kFontFlag) {
    const std::size_t glyphs = header.flags & k512CharsFlag ? 512 : 256;
    // A standard-sized font takes 256 * 16 = 4096 bytes. The block is stepped over even when its
    // glyphs are not used, since the cells start after it.
    const std::size_t fontBytes = glyphs * header.fontHeight;
    if (bytes.size() - at < fontBytes) return "is cut short in its font";
    // The glyph count is tested too, as a 512-glyph font could begin with the standard 256.
    if (glyphs != 256 || !StandardFont(bytes.data() + at, header.fontHeight)) {
      notes.push_back("has a font of its own, which a screen cannot keep: the standard VGA font is used");
    }
    at += fontBytes;
  }
  if (header.flags & k512CharsFlag) notes.push_back("uses 512 characters; attribute bit 3 is read as a bright foreground");
  return {};
}

std::string ReadCells(std::span<const std::uint8_t> bytes, const Header& header, std::size_t& at,
                      std::vector<std::uint8_t>& cells) {
  if (header.flags & kCompressFlag) return DecompressXBin(bytes, at, cells);
  // Raw cells must fill the whole picture; bytes left over after them are ignored.
  if (bytes.size() - at < cells.size()) return "is cut short in its cells";
  std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), cells.size(), cells.begin());
  return {};
}

}  // namespace

bool HasXBinMagic(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 5 && std::memcmp(bytes.data(), kMagic, 5) == 0;
}

std::string ExportXBin(std::span<const Record> records, const ExportOptions& options) {
  const int rows = PictureRows(records);
  std::string out(kMagic, 5);
  out.reserve(kHeaderBytes + records.size() * kRecordBytes);
  PutWord(out, kColumns);
  // The limit on `records` keeps this within 16 bits: 2621 records make 65525 rows.
  PutWord(out, static_cast<std::uint32_t>(rows));
  out += static_cast<char>(kStandardFontHeight);
  // With iCE colours the flags are 04h | 08h = 0Ch, otherwise 04h.
  out += static_cast<char>(kCompressFlag | (options.ice ? kNonBlinkFlag : 0));
  // Rows are compressed one at a time, so no run crosses from one row to the next.
  for (int y = 0; y < rows; ++y) CompressXBinRow(PictureRow(records, y), kColumns, out);
  return out;
}

ImportResult ImportXBin(std::span<const std::uint8_t> bytes) {
  if (!HasXBinMagic(bytes)) return ImportError("is not an XBin: it does not start with \"XBIN\" and 1Ah");
  if (bytes.size() < kHeaderBytes) return ImportError("is cut short in its XBin header");
  const Header header{Word(bytes, 5), Word(bytes, 7), bytes[9], bytes[10]};
  if (const std::string error = HeaderError(header); !error.empty()) return ImportError(error);
  std::vector<std::string> notes;
  std::size_t at = kHeaderBytes;
  if (const std::string error = ReadBlocks(bytes, header, at, notes); !error.empty()) return ImportError(error);
  // The size comes from the header, whose height is within kMaxImportRows by now; 25 rows take
  // 4000 bytes.
  std::vector<std::uint8_t> cells(std::size_t{header.height} * kRowBytes);
  if (const std::string error = ReadCells(bytes, header, at, cells); !error.empty()) return ImportError(error);
  ImportResult result = ImportRawCells(cells);
  // Set either way, so a file without the flag says plainly that bit 7 is blink.
  result.ice = (header.flags & kNonBlinkFlag) != 0;
  if (*result.ice) notes.push_back("uses iCE colours: attribute bit 7 is a bright background");
  result.notes = std::move(notes);
  return result;
}

}  // namespace vorlay::formats
