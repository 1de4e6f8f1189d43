// XBin run-length compression of cells.
#include "formats/xbin_runs.h"

#include <algorithm>

namespace vorlay::formats {

namespace {

// Packs a row of cells into XBin runs and unpacks runs into cells. The compressor is greedy: at
// each position RunsAt measures the three kinds of repeat, and CompressXBinRow writes the one it
// prefers or gathers cells into a raw run until a repeat worth writing begins. The decompressor
// checks each run against both the room left and the data left before it copies anything. The
// limit of 64 is what six bits of length less one can hold.
constexpr int kMaxRun = 64;
enum RunType : std::uint8_t { kRaw = 0x00, kSameChar = 0x40, kSameAttr = 0x80, kSameCell = 0xC0 };

// Each length starts at 1 because the first cell counts as a run of itself.
struct Runs {
  int cell = 1;  // character and attribute both repeat
  int ch = 1;
  int attr = 1;
};

// Lengths of the runs that start at cell `at`, each at most kMaxRun and within the row.
Runs RunsAt(const std::uint8_t* row, int at, int cells) {
  Runs runs;
  const int end = std::min(cells, at + kMaxRun);
  const std::uint8_t ch = row[at * 2];
  const std::uint8_t attr = row[at * 2 + 1];
  bool sameCell = true;
  bool sameChar = true;
  bool sameAttr = true;
  // Goes on while either half still repeats. For the cells A/07, A/07, A/01, B/01 it gives cell 2,
  // ch 3 and attr 2.
  for (int i = at + 1; i < end && (sameChar || sameAttr); ++i) {
    sameChar = sameChar && row[i * 2] == ch;
    sameAttr = sameAttr && row[i * 2 + 1] == attr;
    sameCell = sameCell && sameChar && sameAttr;
    runs.ch += sameChar ? 1 : 0;
    runs.attr += sameAttr ? 1 : 0;
    runs.cell += sameCell ? 1 : 0;
  }
  return runs;
}

// A repeat pays from two equal cells, a repeated character or attribute from three.
bool Compressible(const Runs& runs) { return runs.cell >= 2 || runs.ch >= 3 || runs.attr >= 3; }

void Header(std::string& out, RunType type, int length) {
  // The length must be 1 to 64, or it would spill into the type bits: five equal cells give C0h |
  // 4 = C4h.
  out += static_cast<char>(type | (length - 1));
}

}  // namespace

void CompressXBinRow(const std::uint8_t* row, int cells, std::string& out) {
  for (int at = 0; at < cells;) {
    const Runs runs = RunsAt(row, at, cells);
    const std::uint8_t* cell = row + at * 2;
    // Equal cells go first, even when a longer run of one character or attribute starts here.
    if (runs.cell >= 2) {
      Header(out, kSameCell, runs.cell);
      out += static_cast<char>(cell[0]);
      out += static_cast<char>(cell[1]);
      at += runs.cell;
    } else if (runs.ch >= 3 && runs.ch >= runs.attr) {
      Header(out, kSameChar, runs.ch);
      out += static_cast<char>(cell[0]);
      for (int i = 0; i < runs.ch; ++i) out += static_cast<char>(cell[i * 2 + 1]);
      at += runs.ch;
    } else if (runs.attr >= 3) {
      Header(out, kSameAttr, runs.attr);
      out += static_cast<char>(cell[1]);
      for (int i = 0; i < runs.attr; ++i) out += static_cast<char>(cell[i * 2]);
      at += runs.attr;
    } else {
      // The first cell is known not to start a worthwhile repeat, so the run holds at least one
      // cell and `at` moves on. The search measures again from each following cell and stops
      // before the first that does.
      int length = 1;
      while (at + length < cells && length < kMaxRun && !Compressible(RunsAt(row, at + length, cells))) ++length;
      Header(out, kRaw, length);
      out.append(reinterpret_cast<const char*>(cell), static_cast<std::size_t>(length) * 2);
      at += length;
    }
  }
}

std::string DecompressXBin(std::span<const std::uint8_t> data, std::size_t& at, std::span<std::uint8_t> cells) {
  const std::size_t total = cells.size() / 2;
  std::size_t filled = 0;
  while (filled < total) {
    if (at >= data.size()) {
      return "is cut short: its cells end after " + std::to_string(filled) + " of " + std::to_string(total);
    }
    const std::uint8_t header = data[at++];
    const auto type = static_cast<RunType>(header & 0xC0);
    // The length is never 0, so each run makes progress.
    const std::size_t length = (header & 0x3F) + 1u;
    // Checked before any copying, as the loop below writes `length` cells without looking at the
    // end of `cells`.
    if (filled + length > total) {
      return "has a compressed run that goes past its last cell (cell " + std::to_string(filled + 1) +
                         ", " + std::to_string(length) + " cells)";
    }
    // Data bytes after the header: for 5 cells, 10 when raw, 2 when both repeat, and 6 when one
    // half does.
    const std::size_t needed = type == kRaw ? 2 * length : type == kSameCell ? 2 : 1 + length;
    if (data.size() - at < needed) {
      return "is cut short in the run at cell " + std::to_string(filled + 1);
    }
    const std::uint8_t* in = data.data() + at;
    std::uint8_t* out = cells.data() + filled * 2;
    for (std::size_t i = 0; i < length; ++i) {
      switch (type) {
        case kRaw:
          out[i * 2] = in[i * 2];
          out[i * 2 + 1] = in[i * 2 + 1];
          break;
        case kSameChar:
          out[i * 2] = in[0];
          out[i * 2 + 1] = in[1 + i];
          break;
        case kSameAttr:
          out[i * 2] = in[1 + i];
          out[i * 2 + 1] = in[0];
          break;
        case kSameCell:
          out[i * 2] = in[0];
          out[i * 2 + 1] = in[1];
          break;
      }
    }
    // Reached only by a run copied whole; after an error `at` stays just past that run's header
    // byte.
    at += needed;
    filled += length;
  }
  return {};
}

}  // namespace vorlay::formats
