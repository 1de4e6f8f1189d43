// Build-time generator of the help file: reads the page source (data/help16.txt: 25 rows
// of glyphs and 25 rows of colour letters per page) and writes the four 4000-byte records
// of Help16.Vor. Any fault in the source stops the build with the line it was found on.
//
//   help_file_gen SOURCE OUTPUT VERSION
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cells/cp437.h"

namespace {

constexpr int kColumns = 80;
constexpr int kRows = 25;
constexpr int kPages = 4;
// 80 * 25 * 2 = 4000 bytes: each cell is a character byte followed by its attribute byte, row by
// row.
constexpr std::size_t kRecordBytes = kColumns * kRows * 2;

struct SourceError : std::runtime_error {
  SourceError(std::size_t line, const std::string& what)
      : std::runtime_error("line " + std::to_string(line) + ": " + what) {}
};

// Decodes one UTF-8 row into code page 437 bytes.
std::string Cp437Row(const std::string& utf8, std::size_t line) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the length of the sequence, for example 0xE2 gives 3. A continuation
    // byte (0x80 to 0xBF) cannot start a character and gives 0, which the next check refuses along
    // with a sequence cut off by the end of the row.
    const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > utf8.size()) {
      throw SourceError(line, "broken UTF-8");
    }
    // The shifted mask keeps the payload bits of the lead byte, 0x0F for a length of 3. E2 95 90
    // starts as 2, becomes 0x95 after the second byte and 0x2550 after the third.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) throw SourceError(line, "broken UTF-8");
      cp = (cp << 6) | (next & 0x3F);
    }
    const auto code = vorlay::Cp437FromUnicode(cp);
    if (!code) throw SourceError(line, "a character that code page 437 does not have");
    out += static_cast<char>(*code);
    i += static_cast<std::size_t>(length);
  }
  return out;
}

// The placeholder becomes the value padded with blanks to the placeholder's own width,
// so a row of a framed design keeps its right edge.
std::string Substitute(std::string row, const std::string& name, const std::string& value,
                       std::size_t line) {
  // Widths are counted in bytes, before the row is converted, so they equal cells for an ASCII
  // value. With @VERSION@, nine wide, the value 1.2 is followed by six blanks.
  if (value.size() > name.size()) throw SourceError(line, "the value is wider than " + name);
  const std::string cells = value + std::string(name.size() - value.size(), ' ');
  // Searching on from at + 1 ends the loop even when the value is the placeholder itself.
  for (auto at = row.find(name); at != std::string::npos; at = row.find(name, at + 1)) {
    row.replace(at, name.size(), cells);
  }
  return row;
}

// Holds the whole source in memory and walks it once, from top to bottom. Take() moves next_ past
// the line it returns, so right after it next_ is that line's number counted from 1, which is what
// SourceError expects.
class Source {
 public:
  Source(std::istream& in, std::string version) : version_(std::move(version)) {
    for (std::string text; std::getline(in, text);) {
      // Expect() compares whole lines, so a carriage return left from a CRLF source would make
      // "text" fail to match.
      if (!text.empty() && text.back() == '\r') text.pop_back();
      lines_.push_back(text);
    }
  }

  // Pages may come in any order, because each is written at its own offset (page 3 at byte 8000),
  // but all four must be there. Blank lines and # comments are skipped only here, between pages;
  // inside a page every line counts as a row.
  std::vector<std::uint8_t> Records() {
    std::vector<std::uint8_t> file(kRecordBytes * kPages);
    std::array<bool, kPages> seen{};
    while (next_ < lines_.size()) {
      std::istringstream words(Take());
      std::string word;
      if (!(words >> word) || word[0] == '#') continue;
      if (word == "colour") {
        // Letters are looked up while a page is being read, so a colour must be defined above the
        // pages that use it, and a redefinition changes only the pages below it.
        ReadColour(words);
      } else if (word == "page") {
        int number = 0;
        std::string fallback;
        if (!(words >> number >> fallback) || number < 1 || number > kPages || fallback.size() != 1) {
          throw SourceError(next_, "expected: page NUMBER(1-4) DEFAULT-COLOUR");
        }
        if (seen[number - 1]) throw SourceError(next_, "page given twice");
        seen[number - 1] = true;
        ReadPage(Colour(fallback.front(), next_), &file[kRecordBytes * (number - 1)]);
      } else {
        throw SourceError(next_, "unknown line \"" + word + "\"");
      }
    }
    for (int page = 0; page < kPages; ++page) {
      if (!seen[page]) throw SourceError(next_, "page " + std::to_string(page + 1) + " is missing");
    }
    return file;
  }

 private:
  const std::string& Take() { return lines_.at(next_++); }

  void ReadColour(std::istringstream& words) {
    std::string letter;
    std::string hex;
    // Extraction splits at whitespace, so a blank never becomes a colour letter and stays free to
    // mean the page's default in the colour rows.
    if (!(words >> letter >> hex) || letter.size() != 1 || letter == " " || hex.size() != 2) {
      throw SourceError(next_, "expected: colour LETTER HEX");
    }
    char* end = nullptr;
    const long value = std::strtol(hex.c_str(), &end, 16);
    // strtol leaves end at the first character it could not use: 1F gives 31, while 1G stops at
    // the G and is refused.
    if (*end != '\0') throw SourceError(next_, "the attribute is not hexadecimal");
    colours_[letter[0]] = static_cast<std::uint8_t>(value);
  }

  std::uint8_t Colour(char letter, std::size_t line) const {
    const auto found = colours_.find(letter);
    if (found == colours_.end()) throw SourceError(line, std::string("unknown colour ") + letter);
    return found->second;
  }

  // The line must match exactly, without trailing blanks. At the end of the source nothing is
  // taken, and the error names the last line.
  void Expect(const char* word) {
    if (next_ >= lines_.size() || Take() != word) {
      throw SourceError(next_, std::string("expected \"") + word + "\"");
    }
  }

  // Rows shorter than the screen are filled with blanks in the page's colour.
  void ReadPage(std::uint8_t fallback, std::uint8_t* record) {
    Expect("text");
    for (int row = 0; row < kRows; ++row) {
      if (next_ >= lines_.size()) throw SourceError(next_, "the page needs 25 text rows");
      const std::string& source = Take();
      const std::string cells = Cp437Row(Substitute(source, "@VERSION@", version_, next_), next_);
      // Checked after conversion, since one cell can take up to four bytes of UTF-8 in the source.
      if (cells.size() > kColumns) throw SourceError(next_, "a row wider than 80 cells");
      for (std::size_t x = 0; x < kColumns; ++x) {
        // Characters go to even offsets and attributes to the odd ones after them: row 1, column 2
        // (from 0) has its character at (80 + 2) * 2 = 164 and its attribute at 165.
        record[(row * kColumns + x) * 2] = x < cells.size() ? static_cast<std::uint8_t>(cells[x]) : ' ';
      }
    }
    Expect("colours");
    for (int row = 0; row < kRows; ++row) {
      if (next_ >= lines_.size()) throw SourceError(next_, "the page needs 25 colour rows");
      const std::string& letters = Take();
      if (letters.size() > kColumns) throw SourceError(next_, "a row wider than 80 cells");
      for (std::size_t x = 0; x < kColumns; ++x) {
        const char letter = x < letters.size() ? letters[x] : ' ';
        // A blank, or a column beyond the end of a short row, takes the page's default; any other
        // letter must have been defined.
        record[(row * kColumns + x) * 2 + 1] = letter == ' ' ? fallback : Colour(letter, next_);
      }
    }
  }

  std::string version_;
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  std::map<char, std::uint8_t> colours_;
};

}  // namespace

// Exits with 2 for wrong usage and with 1 when the source cannot be read, has a fault or the
// output cannot be written, so the build stops on each of these.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: help_file_gen SOURCE OUTPUT VERSION\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::fprintf(stderr, "help_file_gen: cannot read %s\n", argv[1]);
    return 1;
  }
  try {
    Source source(in, argv[3]);
    const std::vector<std::uint8_t> file = source.Records();
    // Written aside and renamed, so a failed build never leaves half a help file.
    const std::string partial = std::string(argv[2]) + ".part";
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // Closing flushes the buffer, so a late write error, such as a full disk, shows in the
    // stream's state before the rename. If the stream has failed, the rename is not tried and an
    // earlier output stays as it was.
    out.close();
    if (!out || std::rename(partial.c_str(), argv[2]) != 0) {
      std::fprintf(stderr, "help_file_gen: cannot write %s\n", argv[2]);
      return 1;
    }
  } catch (const SourceError& error) {
    std::fprintf(stderr, "%s:%s\n", argv[1], error.what());
    return 1;
  }
  return 0;
}
