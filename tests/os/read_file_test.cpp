// Inputs read whole up to a bound, and only from regular files; names of one file known
// for the same file however they are spelt.
#include "os/read_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "os/file_identity.h"
#include "support/temp_dir.h"

namespace vorlay::test {
namespace {

TEST(ReadInputFile, ReadsUpToTheBoundAndRefusesBeyondIt) {
  TempDir dir;
  const std::string bytes(200000, 'b');  // several reads' worth
  dir.Write("in", bytes);
  const InputBytes exact = ReadInputFile(dir.Path("in"), bytes.size());
  EXPECT_TRUE(exact.ok()) << exact.error;
  EXPECT_EQ(std::string(exact.bytes.begin(), exact.bytes.end()), bytes);
  const InputBytes over = ReadInputFile(dir.Path("in"), bytes.size() - 1);
  EXPECT_TRUE(over.tooLarge);
  EXPECT_TRUE(over.bytes.empty());
  dir.Write("empty", "");
  EXPECT_TRUE(ReadInputFile(dir.Path("empty"), 10).ok());
}

TEST(ReadInputFile, RefusesWhatIsNotARegularFileWithoutWaiting) {
  TempDir dir;
  ASSERT_EQ(mkfifo(dir.Path("fifo").c_str(), 0600), 0);
  std::filesystem::create_directory(dir.Path("dir"));
  const struct {
    std::string path;
    std::string error;
  } cases[] = {
      {dir.Path("fifo"), "not a regular file"},  // a FIFO nobody writes would block a plain read
      {dir.Path("dir"), "Is a directory"},
      {dir.Path("missing"), "No such file or directory"},
  };
  for (const auto& c : cases) {
    const InputBytes input = ReadInputFile(c.path, 100);
    EXPECT_FALSE(input.ok()) << c.path;
    EXPECT_EQ(input.error, c.error) << c.path;
  }
}

TEST(SameFile, KnowsOneFileByAnyOfItsNames) {
  TempDir dir;
  dir.Write("a.scr", "x");
  dir.Write("b.scr", "x");
  ASSERT_EQ(link(dir.Path("a.scr").c_str(), dir.Path("hard.scr").c_str()), 0);
  EXPECT_TRUE(SameFile(dir.Path("a.scr"), dir.Path("a.scr")));
  EXPECT_TRUE(SameFile(dir.Path("a.scr"), dir.Path("./a.scr")));
  EXPECT_TRUE(SameFile(dir.Path("a.scr"), dir.Path("hard.scr")));
  EXPECT_FALSE(SameFile(dir.Path("a.scr"), dir.Path("b.scr"))) << "equal bytes are not one file";
  EXPECT_FALSE(SameFile(dir.Path("a.scr"), dir.Path("missing")));
  EXPECT_FALSE(SameFile(dir.Path("missing"), dir.Path("missing")));
}

}  // namespace
}  // namespace vorlay::test
