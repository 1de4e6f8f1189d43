// Exports reach the disk whole or not at all.
#include "os/replace_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace vorlay::test {
namespace {

// Success is judged by the bytes under the name, the permissions carried over from the old file,
// and a folder listing with no extra entry. Failure is judged by a false return, a filled error
// string and an unchanged folder.
TEST(ReplaceFile, WritesANewFileAndReplacesAnOldOneWhole) {
  TempDir dir;
  std::string error;
  ASSERT_TRUE(ReplaceFile(dir.Path("out.ans"), "first", error)) << error;
  EXPECT_EQ(dir.Read("out.ans"), "first");
  std::filesystem::permissions(dir.Path("out.ans"), std::filesystem::perms(0640));
  ASSERT_TRUE(ReplaceFile(dir.Path("out.ans"), "second, longer", error)) << error;
  EXPECT_EQ(dir.Read("out.ans"), "second, longer");
  EXPECT_EQ(std::filesystem::status(dir.Path("out.ans")).permissions(), std::filesystem::perms(0640));
  EXPECT_EQ(dir.Listing(), "out.ans\n");  // no temporary left behind
}

TEST(ReplaceFile, AFailureLeavesEverythingAsItWas) {
  TempDir dir;
  std::filesystem::create_directory(dir.Path("taken"));
  dir.Write("taken/inside", "kept");
  std::string error;
  // The target is a directory that is not empty, so new bytes cannot take its name; the file
  // inside shows that it was not emptied or removed.
  EXPECT_FALSE(ReplaceFile(dir.Path("taken"), "bytes", error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(dir.Read("taken/inside"), "kept");
  EXPECT_FALSE(ReplaceFile(dir.Path("missing/out.ans"), "bytes", error));
  EXPECT_NE(error.find("cannot write beside it"), std::string::npos) << error;
  EXPECT_EQ(dir.Listing(), "taken\n");
}

}  // namespace
}  // namespace vorlay::test
