// The conversions of the command line on real files in a private directory: a table of
// argument lists, each with its exit code, its messages and the files it wrote, the
// output bytes compared with the formats' own export of the records named.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>

#include "app/command_line.h"
#include "app/export_command.h"
#include "app/import_command.h"
#include "app/interchange_files.h"
#include "formats/ansi_export.h"
#include "formats/bin.h"
#include "formats/xbin.h"
#include "support/sample_screens.h"
#include "support/temp_dir.h"

namespace vorlay::test {
namespace {

using Args = std::vector<std::string>;
using formats::Format;
using formats::Record;

// The date is fixed and given both to the command and to the expected export, so the bytes
// compared do not depend on the day of the run.
constexpr const char* kDate = "20240102";

// Takes one record from the front of bytes. std::copy_n does not check the source, so bytes must
// hold at least record.size() characters.
Record AsRecord(std::string_view bytes) {
  Record record{};
  std::copy_n(bytes.begin(), record.size(), record.begin());
  return record;
}

// Joins the records with nothing between them, which is how a screen file holds them, so the
// result can be compared with a whole file.
std::string AsBytes(std::span<const Record> records) {
  std::string bytes;
  for (const Record& record : records) bytes.append(reinterpret_cast<const char*>(record.data()), record.size());
  return bytes;
}

// A private directory to work in, and the streams of the conversion as strings.
struct Conversion {
  // Everything after this names files relative to the directory entered, and the messages expected
  // in the tables quote those relative names.
  Conversion() { dir.Enter(); }

  // Parses args and runs the conversion they name, returning its exit code. A parse error fails
  // the test but does not stop the run. Anything that is not an export goes to ImportCommand, so
  // args must name one of the two. Set outputError, input and outputIsTerminal beforehand; they
  // are read during this call.
  int Run(const Args& args) {
    const CommandLine line = ParseCommandLine(args);
    EXPECT_EQ(line.error, "") << testing::PrintToString(args);
    InterchangeIo io{.writeOutput =
                         [this](std::string_view bytes, std::string& error) {
                           // The test's outputError decides the result: when it is empty the bytes
                           // are appended and the write succeeds, otherwise the command gets that
                           // text as the reason and output stays as it was.
                           error = outputError;
                           if (error.empty()) output.append(bytes);
                           return error.empty();
                         },
                     .readInput = [this](std::size_t) { return input; },
                     .outputIsTerminal = outputIsTerminal,
                     .messages = &messages,
                     .date = kDate};
    // The options come from the real parser, so these tests cover the way from the argument list
    // to the bytes, not the commands alone.
    return line.transfer == Transfer::kExport ? ExportCommand(line, io) : ImportCommand(line, io);
  }

  // Records n of the screen file `name`, as the export should have read them.
  std::vector<Record> RecordsOf(const std::string& name, const std::vector<int>& numbers) const {
    // Numbers count from 1 and a record is 4000 bytes, so record 3 starts at 2 * 4000 = 8000. The
    // numbers must exist in the file: substr throws when the start lies past the end, and a
    // shorter rest would be too little for AsRecord.
    const std::string file = dir.Read(name);
    std::vector<Record> records;
    for (int n : numbers) records.push_back(AsRecord(std::string_view(file).substr((n - 1) * 4000u, 4000)));
    return records;
  }

  TempDir dir;
  std::ostringstream messages;
  std::string output;
  // Standing in for a failing standard output when set; empty means that writes succeed.
  std::string outputError;
  // What standard input delivers: its bytes, or an error text for a read that fails. It is handed
  // over whole, whatever limit the command passes.
  InputBytes input;
  bool outputIsTerminal = false;
};

// A screen file of 12 records, A to L; one whose second screen holds codes ANSI lacks; one
// of no whole record.
void WriteScreenFiles(const TempDir& dir) {
  // In bell.scr offset 4000 is the first character of screen 2 and 4002 the one in the cell after
  // it, hence the warning about 2 cells in screen 2. part.scr is one byte short of a record, so it
  // counts as holding no screen at all.
  dir.Write("s.scr", Records(12));
  std::string bell = Records(2);
  bell[4000] = '\x07';
  bell[4002] = '\x1b';
  dir.Write("bell.scr", bell);
  dir.Write("part.scr", std::string(3999, 'x'));
}

// One file an export must produce: records lists the screen numbers it holds, in order, several of
// them making one tall picture.
struct Written {
  std::string path;
  Format format;
  std::vector<int> records;
};

// OUT for records first..last, numbered to `width` digits, one file each.
std::vector<Written> Each(const std::string& pattern, Format format, int first, int last, int width) {
  // For n = 3 and width 2 one zero goes in front, giving 03; 12 stays as it is. The std::min keeps
  // the unsigned subtraction from wrapping round when a number is longer than width. The pattern
  // must contain %n, or replace throws on the position find did not find.
  std::vector<Written> files;
  for (int n = first; n <= last; ++n) {
    std::string digits = std::to_string(n);
    digits.insert(0, static_cast<std::size_t>(width) - std::min<std::size_t>(width, digits.size()), '0');
    std::string path = pattern;
    path.replace(path.find("%n"), 2, digits);
    files.push_back({path, format, {n}});
  }
  return files;
}

// The numbers are padded to the widest in the range asked for, not in the file: 8-10 gives r08,
// r09 and r10, while 1-2 stays one digit wide in a file of 12 screens. The directory dir.v has a
// dot of its own to show that --separate looks for the extension in the file name.
TEST(ExportCommand, WritesTheRecordsNamedInTheFormatAsked) {
  const struct {
    const char* name;
    Args args;
    std::vector<Written> files;
    std::string message;
  } cases[] = {
      {"one screen, the format from the extension", {"--export", "one.ans", "s.scr", "2"},
       {{"one.ans", Format::kAnsi, {2}}}, ""},
      {"the format named", {"--export", "one.dat", "--format", "bin", "s.scr", "3"},
       {{"one.dat", Format::kBin, {3}}}, ""},
      {"a range as one tall picture", {"--export", "tall.xb", "s.scr", "3-5"},
       {{"tall.xb", Format::kXBin, {3, 4, 5}}}, ""},
      {"all as one C array named after its file", {"--export", "arr.c", "s.scr", "all"},
       {{"arr.c", Format::kCSource, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}}, ""},
      {"all, one file each, zero-padded to the widest", {"--export", "s-%n.txt", "s.scr", "all"},
       Each("s-%n.txt", Format::kText, 1, 12, 2), ""},
      {"a range numbered to its own widest", {"--export", "r%n.bin", "s.scr", "8-10"},
       Each("r%n.bin", Format::kBin, 8, 10, 2), ""},
      {"one number with %n", {"--export", "one-%n.html", "s.scr", "7"}, Each("one-%n.html", Format::kHtml, 7, 7, 1),
       ""},
      {"--separate numbers before the extension", {"--export", "dir.v/sep.utf8ans", "--separate", "s.scr", "1-2"},
       Each("dir.v/sep-%n.utf8ans", Format::kTerminalAnsi, 1, 2, 1), ""},
      {"the rendering options", {"--export", "p.png", "--9px", "--ice", "--blink-frames", "s.scr", "1"},
       {{"p.png", Format::kPng, {1}}}, ""},
      {"the SAUCE labels", {"--export", "t.ans", "--title", "Tïtle", "--author=A", "--group", "G", "s.scr", "4"},
       {{"t.ans", Format::kAnsi, {4}}}, ""},
      {"codes ANSI lacks are warned of by screen", {"--export", "bell.ans", "bell.scr", "all"},
       {{"bell.ans", Format::kAnsi, {1, 2}}},
       "vorlay: bell.ans: screen 2: 2 cells hold codes ANSI lacks (0 7 8 9 10 13 26 27): written as look-alikes\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Conversion run;
    WriteScreenFiles(run.dir);
    // Made for every case, not only the one that writes into it, so that the count of entries
    // below has the same base of four.
    std::filesystem::create_directory("dir.v");
    EXPECT_EQ(run.Run(c.args), 0);
    EXPECT_EQ(run.messages.str(), c.message);
    // The expected bytes come from the format's own exporter, given the render options parsed from
    // the same arguments. This test therefore checks which records, name and options reach the
    // exporter, not whether a format's bytes are right.
    formats::ExportOptions options = ParseCommandLine(c.args).render;
    options.date = kDate;
    const std::string screenFile = ParseCommandLine(c.args).params[0];
    for (const Written& file : c.files) {
      // The name is the path written, which is why it is set anew for each file; the C array case
      // takes its name from it.
      options.name = file.path;
      const std::vector<Record> records = run.RecordsOf(screenFile, file.records);
      // Compared inside EXPECT_TRUE so that a mismatch reports the path instead of printing
      // thousands of bytes.
      EXPECT_TRUE(run.dir.Read(file.path) == formats::Export(file.format, records, options).bytes) << file.path;
    }
    // Counts entries at all depths, directories included, so a leftover or surplus file fails the
    // case. Twelve separate screens, for example, must make 4 + 12 = 16.
    const std::size_t made = std::distance(std::filesystem::recursive_directory_iterator("."), {});
    EXPECT_EQ(made, 4 + c.files.size()) << "the three screen files, dir.v and what was written\n"
                                        << run.dir.Listing();
  }
}

TEST(ExportCommand, RefusesWithAMessageAndWritesNothing) {
  const struct {
    const char* name;
    Args args;
    int exitCode;
    std::string message;
  } cases[] = {
      {"a screen the file lacks", {"--export", "x.ans", "s.scr", "13"}, 1,
       "vorlay: s.scr: has 12 screen(s); there is no screen 13\n"},
      {"a range past the end", {"--export", "x.ans", "s.scr", "11-13"}, 1,
       "vorlay: s.scr: has 12 screen(s); there is no screen 13\n"},
      {"no whole screen", {"--export", "x.ans", "part.scr", "all"}, 1, "vorlay: part.scr: holds no whole screen\n"},
      {"no screen file", {"--export", "x.ans", "none.scr", "1"}, 1,
       "vorlay: none.scr: no such file, or not a regular file\n"},
      {"the screen file itself", {"--export", "./s.scr", "--format", "bin", "s.scr", "1"}, 1,
       "vorlay: ./s.scr: is the screen file the screens come from\n"},
      {"a directory that is not there", {"--export", "no/x.ans", "s.scr", "1"}, 1,
       "vorlay: no/x.ans: cannot write beside it: No such file or directory\n"},
      {"N none of the three", {"--export", "x.ans", "s.scr", "0"}, 2,
       "vorlay: N is a screen number from 1 to 32767, all, or a range A-B, not \"0\" (vorlay --help lists the options)\n"},
      {"a range backwards", {"--export", "x.ans", "s.scr", "5-2"}, 2,
       "vorlay: N is a screen number from 1 to 32767, all, or a range A-B, not \"5-2\" (vorlay --help lists the options)\n"},
      {"no N", {"--export", "x.ans", "s.scr"}, 2,
       "vorlay: --export OUT needs a screen file FILE and N (vorlay --help lists the options)\n"},
      {"an extension of no format", {"--export", "x.doc", "s.scr", "1"}, 2,
       "vorlay: x.doc: its extension names no format; give --format NAME (vorlay --help lists the options)\n"},
      {"a format of no name", {"--export", "x.ans", "--format", "gif", "s.scr", "1"}, 2,
       "vorlay: --format gif names no format (ans utf8ans bin xb png html txt c) (vorlay --help lists the options)\n"},
      {"--separate to standard output", {"--export", "-", "--separate", "--format", "txt", "s.scr", "1"}, 2,
       "vorlay: --separate writes files, which - is not (vorlay --help lists the options)\n"},
      {"standard output without a format", {"--export", "-", "s.scr", "1"}, 2,
       "vorlay: standard output needs --format NAME (vorlay --help lists the options)\n"},
      {"a name that is a control sequence", {"--export", "x.ans", "\x1b[2J", "1"}, 1,
       "vorlay: \\e[2J: no such file, or not a regular file\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Conversion run;
    WriteScreenFiles(run.dir);
    // The listing would show a new file and the bytes of s.scr a changed one, so the pair covers
    // both ways an export could leave a trace.
    const std::string before = run.dir.Listing() + run.dir.Read("s.scr");
    EXPECT_EQ(run.Run(c.args), c.exitCode);
    EXPECT_EQ(run.messages.str(), c.message);
    EXPECT_EQ(run.dir.Listing() + run.dir.Read("s.scr"), before);
    EXPECT_EQ(run.output, "");
  }
}

// An XBin header keeps the height in 16 bits. 2621 screens of 25 rows are 65525 rows and still
// fit; one more makes 65550, past 65535. The input is one record over that limit, grown by
// resize_file, which fills it with zeros.
TEST(ExportCommand, AnXBinTallerThanItsHeaderCanSayIsRefused) {
  Conversion run;
  run.dir.Write("many.scr", "");
  std::filesystem::resize_file(run.dir.Path("many.scr"), (formats::kMaxXBinRecords + 1) * 4000);
  EXPECT_EQ(run.Run({"--export", "many.xb", "many.scr", "all"}), 1);
  EXPECT_EQ(run.messages.str(), "vorlay: many.xb: an XBin holds at most 2621 screens\n");
  EXPECT_FALSE(run.dir.Exists("many.xb"));
}

// utf8ans, txt, html and c may go to a terminal; bin, ans, xb and png are refused there with exit
// code 2. Through a pipe the same bin is accepted, so it is the pairing of format and destination
// that counts.
TEST(ExportCommand, WritesStandardOutputAndSendsATerminalOnlyText) {
  struct Case {
    const char* format;
    bool terminal;
    int exitCode;
  };
  for (const Case& c : {Case{"utf8ans", false, 0}, Case{"bin", false, 0}, Case{"utf8ans", true, 0},
                        Case{"txt", true, 0}, Case{"html", true, 0}, Case{"c", true, 0}, Case{"bin", true, 2},
                        Case{"ans", true, 2}, Case{"xb", true, 2}, Case{"png", true, 2}}) {
    SCOPED_TRACE(std::string(c.format) + (c.terminal ? " to a terminal" : " to a pipe"));
    Conversion run;
    WriteScreenFiles(run.dir);
    run.outputIsTerminal = c.terminal;
    EXPECT_EQ(run.Run({"--export", "-", "--format", c.format, "s.scr", "2-3"}), c.exitCode);
    formats::ExportOptions options;
    options.date = kDate;
    // With - as the path there is no output name to use, so the name expected in the export is
    // that of the screen file.
    options.name = "s.scr";
    // FormatNamed gives an optional that is dereferenced unchecked, so the table may hold only
    // names it knows.
    const Format format = *formats::FormatNamed(c.format);
    EXPECT_TRUE(run.output == (c.exitCode == 0 ? formats::Export(format, run.RecordsOf("s.scr", {2, 3}), options).bytes : ""));
    EXPECT_EQ(run.messages.str(),
              c.exitCode == 0 ? "" : "vorlay: standard output is a terminal, which is not sent " + std::string(c.format) +
                                         " bytes: redirect it, or use --format utf8ans (vorlay --help lists the options)\n");
  }
  // The case where the write itself fails: the text handed back by writeOutput must reach the
  // message, and the exit code is 1, as for other failures outside the command line.
  Conversion full;
  WriteScreenFiles(full.dir);
  full.outputError = "No space left on device";
  EXPECT_EQ(full.Run({"--export", "-", "--format", "bin", "s.scr", "1"}), 1);
  EXPECT_EQ(full.messages.str(), "vorlay: standard output: cannot write: No space left on device\n");
}

// Inputs for the imports: one BIN screen, a tall ANSI of three, and faulty ones.
struct Inputs {
  Record one = FilledRecord('1', 0x1F);
  // Three records that differ in character and attribute, so that a swapped or repeated screen in
  // a tall picture would show.
  std::vector<Record> tall = {FilledRecord('x', 0x21), FilledRecord('y', 0x32), FilledRecord('z', 0x43)};

  void WriteTo(const TempDir& dir) const {
    dir.Write("three.scr", Records(3));
    dir.Write("one.bin", formats::ExportBin(std::span(&one, 1), {}));
    // The bare record under an extension that names no format, for the case that has to give
    // --format.
    dir.Write("one.dat", AsBytes(std::span(&one, 1)));
    dir.Write("tall.ans", formats::ExportAnsi(tall, {}));
    // The same record as in one.bin, but marked as using iCE colours. Its import must give the
    // same bytes as the others and add a note.
    formats::ExportOptions ice;
    ice.ice = true;
    dir.Write("ice.xb", formats::ExportXBin(std::span(&one, 1), ice));
    // Six bytes: the XBin signature with its 0x1A and one byte more, where a full header has
    // eleven. It is thus recognised as XBin and then found too short.
    dir.Write("cut.xb", "XBIN\x1a\x50");
    dir.Write("mystery.dat", "\x01\x02\x03 no format says this");
  }
};

// With three screens in the file, an import may start at 1 to 4. At 4 it appends; at 5 it would
// leave a gap and is refused. The tall picture from 3 on does both, replacing screen 3 and adding
// 4 and 5.
TEST(ImportCommand, FillsRecordsFromNAndLeavesTheFileAloneOnAnyFault) {
  const Inputs in;
  const std::string r = Records(3);
  const std::string one = AsBytes(std::span(&in.one, 1));
  const std::string tall = AsBytes(in.tall);
  // The three original records, from which each row puts together the whole file it expects. The
  // records a row does not import over are thereby checked as well.
  const std::string r1 = r.substr(0, 4000), r2 = r.substr(4000, 4000), r3 = r.substr(8000);
  const std::string unchanged = r;
  const struct {
    const char* name;
    Args args;
    int exitCode;
    std::string message;
    std::string file;  // three.scr afterwards
  } cases[] = {
      {"over a screen", {"--import", "one.bin", "three.scr", "2"}, 0, "", r1 + one + r3},
      {"after the last", {"--import", "one.bin", "three.scr", "4"}, 0, "", r + one},
      {"a tall picture from N on", {"--import", "tall.ans", "three.scr", "3"}, 0, "", r1 + r2 + tall},
      {"the format named", {"--import", "one.dat", "--format", "bin", "three.scr", "1"}, 0, "", one + r2 + r3},
      {"the format from SAUCE when the name says none", {"--import", "one.bin", "--", "three.scr", "1"}, 0, "",
       one + r2 + r3},
      {"with a note on what a screen cannot keep", {"--import", "ice.xb", "three.scr", "1"}, 0,
       "vorlay: ice.xb: uses iCE colours: attribute bit 7 is a bright background\n", one + r2 + r3},
      {"a gap", {"--import", "one.bin", "three.scr", "5"}, 1,
       "vorlay: three.scr: has 3 screen(s); an import starts at screen 4 at the latest\n", unchanged},
      {"a broken input", {"--import", "cut.xb", "three.scr", "1"}, 1, "vorlay: cut.xb: is cut short in its XBin header\n",
       unchanged},
      {"an input of no known format", {"--import", "mystery.dat", "three.scr", "1"}, 1,
       "vorlay: mystery.dat: is in no known format (.ans .utf8ans .bin .xb .txt)\n", unchanged},
      {"a missing input", {"--import", "none.ans", "three.scr", "1"}, 1,
       "vorlay: none.ans: No such file or directory\n", unchanged},
      {"a directory as input", {"--import", ".", "three.scr", "1"}, 1, "vorlay: .: Is a directory\n", unchanged},
      {"a format that is only written", {"--import", "one.bin", "--format", "png", "three.scr", "1"}, 2,
       "vorlay: --format png names no format that reads (ans utf8ans bin xb txt) (vorlay --help lists the options)\n",
       unchanged},
      {"all", {"--import", "one.bin", "three.scr", "all"}, 2,
       "vorlay: --import takes one screen number N from 1 to 32767, not \"all\" (vorlay --help lists the options)\n",
       unchanged},
      {"a range", {"--import", "one.bin", "three.scr", "1-2"}, 2,
       "vorlay: --import takes one screen number N from 1 to 32767, not \"1-2\" (vorlay --help lists the options)\n",
       unchanged},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Conversion run;
    in.WriteTo(run.dir);
    EXPECT_EQ(run.Run(c.args), c.exitCode);
    // Checked on success too: an import may exit with 0 and still have something to say, as the
    // iCE note shows.
    EXPECT_EQ(run.messages.str(), c.message);
    EXPECT_TRUE(run.dir.Read("three.scr") == c.file);
  }
}

// A file that does not exist counts as having 0 screens, so 1 is the only place to start. The
// refused attempt must not leave an empty new.scr behind, which is checked before the second run
// creates it.
TEST(ImportCommand, ANewFileStartsAtScreen1) {
  const Inputs in;
  Conversion run;
  in.WriteTo(run.dir);
  EXPECT_EQ(run.Run({"--import", "tall.ans", "new.scr", "2"}), 1);
  EXPECT_EQ(run.messages.str(), "vorlay: new.scr: has 0 screen(s); an import starts at screen 1 at the latest\n");
  EXPECT_FALSE(run.dir.Exists("new.scr"));
  EXPECT_EQ(run.Run({"--import", "tall.ans", "new.scr", "1"}), 0);
  EXPECT_TRUE(run.dir.Read("new.scr") == AsBytes(in.tall));
}

// Standard input has no extension to go by. The format comes from --format or, in the second row,
// from the signature at the start of the bytes.
TEST(ImportCommand, ReadsStandardInputByItsFormatOrItsBytes) {
  const Inputs in;
  const struct {
    const char* name;
    Args args;
    std::string input;
    std::string file;
  } cases[] = {
      {"named", {"--import", "-", "--format", "ans", "new.scr", "1"}, formats::ExportAnsi(in.tall, {}),
       AsBytes(in.tall)},
      {"by the XBin magic", {"--import", "-", "new.scr", "1"}, formats::ExportXBin(in.tall, {}), AsBytes(in.tall)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Conversion run;
    run.input.bytes.assign(c.input.begin(), c.input.end());
    EXPECT_EQ(run.Run(c.args), 0);
    EXPECT_EQ(run.messages.str(), "");
    EXPECT_TRUE(run.dir.Read("new.scr") == c.file);
  }
  // A read that fails must end the import before the target is touched: no new.scr, and the
  // reader's own error text in the message.
  Conversion failing;
  failing.input.error = "Input/output error";
  EXPECT_EQ(failing.Run({"--import", "-", "--format", "ans", "new.scr", "1"}), 1);
  EXPECT_EQ(failing.messages.str(), "vorlay: standard input: Input/output error\n");
  EXPECT_FALSE(failing.dir.Exists("new.scr"));
}

TEST(ImportCommand, RefusesAnInputPastTheBoundAndScreensPastTheLastNumber) {
  const Inputs in;
  Conversion run;
  in.WriteTo(run.dir);
  // Sparse files: a huge input and a file of 32766 records cost no disk.
  run.dir.Write("huge.ans", "");
  // One byte past the bound, the smallest size that must be refused.
  std::filesystem::resize_file(run.dir.Path("huge.ans"), kMaxImportBytes + 1);
  EXPECT_EQ(run.Run({"--import", "huge.ans", "three.scr", "1"}), 1);
  EXPECT_EQ(run.messages.str(), "vorlay: huge.ans: is larger than the 64 MB an import reads\n");
  EXPECT_TRUE(run.dir.Read("three.scr") == Records(3));

  // The stream collects across runs, so it is emptied before the second message is compared.
  run.messages.str("");
  run.dir.Write("full.scr", "");
  // Room for the start but not for the rest: three screens from 32766 would take 32766, 32767 and
  // 32768, one past the last number. The start alone is valid, so the refusal has to come from the
  // number of screens in the picture.
  std::filesystem::resize_file(run.dir.Path("full.scr"), 32766 * 4000);
  EXPECT_EQ(run.Run({"--import", "tall.ans", "full.scr", "32766"}), 1);
  EXPECT_EQ(run.messages.str(), "vorlay: tall.ans: holds 3 screens, which from screen 32766 run past screen 32767\n");
  // The size is enough to show that nothing was appended, without reading back some 131 million
  // bytes.
  EXPECT_EQ(std::filesystem::file_size(run.dir.Path("full.scr")), 32766u * 4000);
}

}  // namespace
}  // namespace vorlay::test
