// The screen file store on real files: one table of file situations per routine, each
// row checking the error value, what arrived in the destination and what the disk holds.
#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "files/screen_store.h"
#include "support/temp_dir.h"

namespace vorlay::test {
namespace {

// Each routine is run against real files, one table row at a time, in a directory that MakeWorld
// fills afresh so that no row sees another's changes. Loads start from images filled with
// kUntouched, and stores compare the whole directory before and after, so a stray byte shows on
// either side. Tests that need a size limit or two programs at once fork children, which hand the
// store's error value back as their exit status. A record is 4000 bytes, which makes this constant
// 10000 bytes long.
const std::string kTwoAndHalf = Records(2) + Record('Z', 0x1A).substr(0, 2000);
const std::string kOneAndHalf = Records(1) + Record('H', 0x4E).substr(0, 2000);
// Longer than the system takes for a path, so the name fails on its length and not because the
// file is missing.
const std::string kTooLong(PATH_MAX + 10, 'n');

// Every situation the rows need, made afresh for each row.
void MakeWorld(const TempDir& dir) {
  dir.Write("one.scr", Records(1));
  dir.Write("two.scr", Records(2));
  dir.Write("three.scr", Records(3));
  dir.Write("seventeen.scr", Records(17));
  dir.Write("twohalf.scr", kTwoAndHalf);
  dir.Write("onehalf.scr", kOneAndHalf);
  dir.Write("empty.scr", "");
  dir.Write(".hidden.scr", Records(1));
  dir.Write("star1.scr", Records(1));
  dir.Write("plain", "not a directory");
  mkdir(dir.Path("sub").c_str(), 0755);
  mkfifo(dir.Path("fifo").c_str(), 0644);
}

// Relative names live in the row's directory; empty and absolute names are used as given.
std::string NameIn(const TempDir& dir, const std::string& name) {
  // An empty name must stay empty: joined to the directory it would name the directory itself,
  // which is a different case in the tables.
  return name.empty() || name[0] == '/' || name == kTooLong ? name : dir.Path(name);
}

// Every regular file with its bytes: compared before and after, it shows any stray write.
std::map<std::string, std::string> Disk(const TempDir& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path(""))) {
    // Only regular files are read. Opening the FIFO for reading would wait for a writer that never
    // comes; the marker still shows if it or the directory vanishes or turns into a file.
    if (entry.is_regular_file()) {
      const std::string name = entry.path().lexically_relative(dir.Path("")).string();
      files[name] = dir.Read(name);
    } else {
      files[entry.path().lexically_relative(dir.Path("")).string()] = "<not a file>";
    }
  }
  return files;
}

const std::string kUntouched = Record('~', 0x70);

struct SizeCase {
  const char* label;
  std::string name;
  std::int16_t error;
  std::int32_t size;
};

TEST(GetFileSize, ReportsRegularFilesByTheirLiteralName) {
  // A missing file gives 18 here, where LoadScreen gives 2, and so does anything that is not a
  // regular file. The wildcard row would find star1.scr if the name were taken as a pattern. A
  // part record counts in full bytes: 8000 + 2000 = 10000.
  const SizeCase cases[] = {
      {"missing file", "nothing.scr", 18, 0},
      {"missing directory", "nodir/x.scr", 3, 0},
      {"path under a regular file", "plain/x.scr", 3, 0},
      {"directory as the name", "sub", 18, 0},
      {"FIFO", "fifo", 18, 0},
      {"device", "/dev/full", 18, 0},
      {"empty file", "empty.scr", 0, 0},
      {"two and a half records", "twohalf.scr", 0, 10000},
      {"dot-file is an ordinary file", ".hidden.scr", 0, 4000},
      {"wildcards are ordinary characters", "star*.scr", 18, 0},
      {"empty name", "", 18, 0},
      {"name longer than a path may be", kTooLong, 3, 0},
  };
  for (const SizeCase& c : cases) {
    TempDir dir;
    MakeWorld(dir);
    const dos::Result<std::int32_t> size = GetFileSize(NameIn(dir, c.name));
    EXPECT_EQ(size.error, c.error) << c.label;
    EXPECT_EQ(size.value, c.size) << c.label;
  }
}

struct LoadCase {
  const char* label;
  std::string name;
  std::uint16_t n;
  std::int16_t error;
  std::string expected;
};

TEST(LoadScreen, CopiesWhatTheRecordHoldsAndNothingOnFailure) {
  // The last 2000 bytes of the file fill the first half of the image; the second half keeps what
  // it held before the call.
  const std::string half = kOneAndHalf.substr(4000) + kUntouched.substr(2000);
  // A record past the end of the file is not an error: the call returns 0 and leaves the image
  // alone. Record 0 is refused, since records count from 1.
  const LoadCase cases[] = {
      {"record 2 of two", "two.scr", 2, 0, Records(2).substr(4000)},
      {"record beyond the end", "two.scr", 3, 0, kUntouched},
      {"half a record at the end", "onehalf.scr", 2, 0, half},
      {"empty file", "empty.scr", 1, 0, kUntouched},
      {"dot-file", ".hidden.scr", 1, 0, Records(1)},
      {"missing file", "nothing.scr", 1, 2, kUntouched},
      {"missing directory", "nodir/x.scr", 1, 3, kUntouched},
      {"path under a regular file", "plain/x.scr", 1, 3, kUntouched},
      {"directory", "sub", 1, 5, kUntouched},
      {"FIFO is refused, never waited on", "fifo", 1, 5, kUntouched},
      {"device is not a screen file", "/dev/zero", 1, 5, kUntouched},
      {"record 0", "two.scr", 0, 25, kUntouched},
      {"empty name", "", 1, 2, kUntouched},
      {"name longer than a path may be", kTooLong, 1, 3, kUntouched},
  };
  for (const LoadCase& c : cases) {
    TempDir dir;
    MakeWorld(dir);
    ScreenImage image{};
    // Filled beforehand, so that a load which fails, or finds fewer bytes than a record, can be
    // seen to leave the rest alone.
    std::copy(kUntouched.begin(), kUntouched.end(), image.bytes.begin());
    EXPECT_EQ(LoadScreen(NameIn(dir, c.name), c.n, image), c.error) << c.label;
    EXPECT_TRUE(std::equal(image.bytes.begin(), image.bytes.end(), c.expected.begin()))
        << c.label;
  }
}

TEST(LoadScreens, ReadsUpToSixteenRecordsInOneRead) {
  const std::string rest(kUntouched);
  auto untouched = [&](int images) {
    std::string block;
    for (int i = 0; i < images; ++i) block += rest;
    return block;
  };
  struct Case {
    const char* label;
    std::string name;
    std::uint16_t first, last;
    std::int16_t error;
    std::string expected;  // the 17 images after the call
  };
  // The count is last - first + 1 in 16 bits without sign: 2 to 1 gives 0 and reads nothing, while
  // 3 to 1 gives -1, which wraps to 65535 and is refused like 17. In the error column 16 is an
  // error value, not a count. A missing file is reported ahead of a bad count, so the open has to
  // come first.
  const Case cases[] = {
      {"three records", "three.scr", 1, 3, 0, Records(3) + untouched(14)},
      {"sixteen records", "seventeen.scr", 1, 16, 0, Records(16) + untouched(1)},
      {"seventeen are too many", "seventeen.scr", 1, 17, 16, untouched(17)},
      {"last = first - 1 reads nothing", "seventeen.scr", 2, 1, 0, untouched(17)},
      {"last lower still wraps to too many", "seventeen.scr", 3, 1, 16, untouched(17)},
      {"a short file fills what it holds", "twohalf.scr", 1, 3, 0,
       kTwoAndHalf + untouched(17).substr(kTwoAndHalf.size())},
      {"missing file", "nothing.scr", 1, 3, 2, untouched(17)},
      {"missing file, seventeen asked for: the open fails first", "nothing.scr", 1, 17, 2, untouched(17)},
      {"missing file, nothing asked for: the open fails first", "nothing.scr", 2, 1, 2, untouched(17)},
      {"record 0 first", "three.scr", 0, 2, 25, untouched(17)},
  };
  for (const Case& c : cases) {
    TempDir dir;
    MakeWorld(dir);
    // One image more than the largest read, so that a read of sixteen which ran on would show in
    // the last one.
    std::vector<ScreenImage> block(17);
    for (ScreenImage& image : block) std::copy(rest.begin(), rest.end(), image.bytes.begin());
    EXPECT_EQ(LoadScreens(NameIn(dir, c.name), c.first, c.last, block), c.error) << c.label;
    std::string after;
    for (const ScreenImage& image : block) after.append(image.bytes.begin(), image.bytes.end());
    EXPECT_TRUE(after == c.expected) << c.label;
  }
}

TEST(LoadScreens, ReadsNoMoreRecordsThanThereAreImages) {
  TempDir dir;
  MakeWorld(dir);
  std::vector<ScreenImage> images(2);
  for (ScreenImage& image : images) std::copy(kUntouched.begin(), kUntouched.end(), image.bytes.begin());
  // Three records for two images are refused outright, not cut down to two; the loop below checks
  // that neither image was filled.
  EXPECT_EQ(LoadScreens(dir.Path("three.scr"), 1, 3, images), 16);
  for (const ScreenImage& image : images) {
    EXPECT_TRUE(std::equal(image.bytes.begin(), image.bytes.end(), kUntouched.begin()));
  }
}

struct StoreCase {
  const char* label;
  std::string name;
  std::uint16_t n;
  std::int16_t error;
  std::string changedFile;  // empty: the disk must stay exactly as it was
  std::string changedTo;
};

Video DisplayShowing(char ch, std::uint8_t attr) {
  Video video;
  const std::string cells = Record(ch, attr);
  for (int i = 0; i < kScreenBytes; ++i) video.WriteByte(i, static_cast<std::uint8_t>(cells[i]));
  return video;
}

TEST(StoreScreen, WritesOneRecordInPlaceAndNothingElse) {
  const std::string shown = Record('D', 0x1E);
  // Record n starts at (n - 1) * 4000 and may start no later than the end of the file. In one.scr,
  // 4000 bytes long, record 2 starts right at the end and is appended, but record 3 would start at
  // 8000 and leave a gap, so it is refused although the caller passes kFits.
  const StoreCase cases[] = {
      {"new file", "new.scr", 1, 0, "new.scr", shown},
      {"record 2 into a one-record file", "one.scr", 2, 0, "one.scr", Records(1) + shown},
      {"record 1 of a 12000-byte file keeps the size", "three.scr", 1, 0, "three.scr",
       shown + Records(3).substr(4000)},
      {"over a part record at the end", "onehalf.scr", 2, 0, "onehalf.scr", Records(1) + shown},
      {"dot-file", ".hidden.scr", 1, 0, ".hidden.scr", shown},
      {"missing directory creates nothing", "nodir/x.scr", 1, 3, "", ""},
      {"path under a regular file", "plain/x.scr", 1, 3, "", ""},
      {"directory as the name", "sub", 1, 5, "", ""},
      {"FIFO without a reader", "fifo", 1, 5, "", ""},
      {"/dev/full is refused before any write", "/dev/full", 1, 5, "", ""},
      {"record 0", "one.scr", 0, 25, "", ""},
      {"a record past a gap, judged again under the lock", "one.scr", 3, 25, "", ""},
      {"empty name", "", 1, 2, "", ""},
      {"name longer than a path may be", kTooLong, 1, 3, "", ""},
  };
  const Video video = DisplayShowing('D', 0x1E);
  for (const StoreCase& c : cases) {
    TempDir dir;
    MakeWorld(dir);
    std::map<std::string, std::string> expected = Disk(dir);
    // For new.scr this adds an entry that was not there before; in the other rows that name a file
    // it replaces the old bytes.
    if (!c.changedFile.empty()) expected[c.changedFile] = c.changedTo;
    EXPECT_EQ(StoreScreen(video, NameIn(dir, c.name), c.n, RecordFit::kFits), c.error) << c.label;
    EXPECT_TRUE(Disk(dir) == expected) << c.label;
  }
}

TEST(StoreScreen, RefusesAFifoWithAReaderBeforeWritingToIt) {
  TempDir dir;
  MakeWorld(dir);
  // Opened without blocking, because a plain open would wait for a writer. With a reader present
  // an open for writing can succeed, so the refusal must come from the kind of file.
  const int reader = open(dir.Path("fifo").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(StoreScreen(DisplayShowing('D', 0x1E), dir.Path("fifo"), 1, RecordFit::kFits), 5);
  char byte = 0;
  // With no writer the read gives 0, or -1 if there is nothing to read yet; only 1 means that a
  // byte came through.
  EXPECT_LE(read(reader, &byte, 1), 0) << "a byte reached the FIFO";
  close(reader);
}

// Runs one store in a child whose file-size limit stands in for a full disk.
std::int16_t StoreUnderSizeLimit(const std::string& name, std::uint16_t n, rlim_t limit) {
  const pid_t child = fork();
  if (child == 0) {
    // By default this signal ends the process at the limit. Ignored, it lets the write fail with
    // an error, which is the path under test.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit size{limit, limit};
    // The limit holds for the whole process, which is why the store runs in a child: set here, it
    // leaves the later tests alone.
    setrlimit(RLIMIT_FSIZE, &size);
    // _exit skips the exit handlers and buffered output copied from the parent. Only the low eight
    // bits of the status arrive, enough for the error values expected here.
    _exit(StoreScreen(DisplayShowing('D', 0x1E), name, n, RecordFit::kFits));
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child ended by a signal gives -1, which no row expects, so a crash cannot pass for an error
  // value.
  return WIFEXITED(status) ? static_cast<std::int16_t>(WEXITSTATUS(status)) : -1;
}

TEST(StoreScreen, AWriteThatFailsPartWayLeavesTheFileAsItWas) {
  struct Case {
    const char* label;
    std::string file;
    std::uint16_t n;
    rlim_t limit;
  };
  // Record 3 covers bytes 8000 to 11999, so the limit of 11264 lets 3264 new bytes in before the
  // write fails, and the old ones have to be put back. In the last row 3000 bytes get in: 2000
  // over the old half record and 1000 past the old end, so the file needs both its old bytes and
  // its old length of 6000.
  const Case cases[] = {
      {"append with no room at all", Records(1), 2, 4000},
      {"append with room for half a record", Records(1), 2, 6000},
      {"overwrite of record 3 cut off inside it", Records(3), 3, 11 * 1024},
      {"overwrite of a part record, cut off past its end", kOneAndHalf, 2, 7000},
  };
  for (const Case& c : cases) {
    TempDir dir;
    dir.Write("screens.scr", c.file);
    EXPECT_EQ(StoreUnderSizeLimit(dir.Path("screens.scr"), c.n, c.limit), 6) << c.label;
    const std::string after = dir.Read("screens.scr");
    EXPECT_EQ(after.size(), c.file.size()) << c.label;
    EXPECT_TRUE(after == c.file) << c.label << ": the old bytes are back";
  }
}

// Two programs both found 5 records and append record 6. The test holds the file's lock
// while both start, so both stores wait for it and run one after the other.
TEST(StoreScreen, OfTwoAppendsOfTheSameRecordTheSecondIsRefused) {
  TempDir dir;
  const std::string race = dir.Path("race.scr");
  dir.Write("race.scr", Records(5));
  const int held = open(race.c_str(), O_RDWR);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  std::map<pid_t, char> designs;
  for (const char design : {'P', 'Q'}) {
    const pid_t child = fork();
    if (child == 0) {
      // Left open, the child's copy would keep the lock after the parent closes its own, and the
      // stores would go on waiting.
      close(held);  // the lock belongs to the open file, which a child would share
      // With kAppends the record must still lie at the end when the lock is obtained. Record 6
      // starts at 20000, the file's size at first; after the winner's store the file has 24000
      // bytes, and the other store gets kFileExists.
      _exit(StoreScreen(DisplayShowing(design, 0x1E), race, 6, RecordFit::kAppends));
    }
    designs[child] = design;
  }
  close(held);  // releases the lock
  std::map<int, std::string> results;
  for (const auto& [child, design] : designs) {
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    // Keyed by error value with the designs joined, so two stores that end alike share one entry,
    // and the check for two entries below fails.
    results[WEXITSTATUS(status)] += design;
  }
  ASSERT_EQ(results.size(), 2U) << "one store wins and one is refused";
  ASSERT_EQ(results[dos::kOk].size(), 1U);
  ASSERT_EQ(results[dos::kFileExists].size(), 1U);
  // Either child may get the lock first, so the expected record is built from whichever design
  // reported kOk.
  EXPECT_TRUE(dir.Read("race.scr") == Records(5) + Record(results[dos::kOk][0], 0x1E))
      << "the winner's record stands, not written over";
}

}  // namespace
}  // namespace vorlay::test
