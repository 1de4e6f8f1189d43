// Directories: entries told regular or not through links, a path made with its parents and
// the last one private, one folder known however it is spelt, and base names.
#include "os/directories.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "support/temp_dir.h"

namespace vorlay::test {
namespace {

// Most of these tests build a small tree in their own TempDir and compare what the directory calls
// report with what was put there; the base-name test works on strings alone. Listed flattens a
// listing into one sorted line per entry, so expected strings do not depend on the order
// ListDirectory returns. An empty result stands both for a path that is missing and for one that
// is a plain file.
std::string Listed(const std::string& path) {
  std::vector<DirectoryEntry> entries = ListDirectory(path);
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  std::string out;
  for (const DirectoryEntry& entry : entries) out += entry.name + (entry.regularFile ? " file\n" : " other\n");
  return out;
}

TEST(Directories, ListEntriesAndWhetherEachIsARegularFile) {
  TempDir dir;
  dir.Write("plain", "x");
  std::filesystem::create_directory(dir.Path("sub"));
  ASSERT_EQ(symlink("plain", dir.Path("to-plain").c_str()), 0);
  ASSERT_EQ(symlink("sub", dir.Path("to-sub").c_str()), 0);
  // The target "gone" is not created, so following this link finds nothing; the entry must still
  // be listed, as other.
  ASSERT_EQ(symlink("gone", dir.Path("dangling").c_str()), 0);
  EXPECT_EQ(Listed(dir.Path("")), "dangling other\nplain file\nsub other\nto-plain file\nto-sub other\n");
  EXPECT_EQ(Listed(dir.Path("missing")), "");
  EXPECT_EQ(Listed(dir.Path("plain")), "") << "a file lists nothing";
}

TEST(Directories, MakeAPathWithItsParentsTheLastOneOwnerOnlyWhenAsked) {
  TempDir dir;
  ASSERT_TRUE(MakeDirectories(dir.Path("a/b/c"), true));
  EXPECT_EQ(std::filesystem::status(dir.Path("a/b/c")).permissions(), std::filesystem::perms::owner_all);
  // Needs a umask that leaves group or others some access: under 077 the parent would come out as
  // 0700 too and the comparison would fail.
  EXPECT_NE(std::filesystem::status(dir.Path("a")).permissions(), std::filesystem::perms::owner_all)
      << "parents as the umask has them";
  // One that is there already is left as it is.
  ASSERT_EQ(chmod(dir.Path("a/b/c").c_str(), 0750), 0);
  EXPECT_TRUE(MakeDirectories(dir.Path("a/b/c"), true));
  EXPECT_EQ(std::filesystem::status(dir.Path("a/b/c")).permissions(), std::filesystem::perms(0750));
  EXPECT_TRUE(MakeDirectories(dir.Path("a/d/"), false));
  dir.Write("file", "");
  // Success for a path that already exists holds for directories only, not for a file in the same
  // place.
  EXPECT_FALSE(MakeDirectories(dir.Path("file"), false));
  EXPECT_FALSE(MakeDirectories(dir.Path("file/below"), false));
  EXPECT_FALSE(MakeDirectories("", false));
}

TEST(Directories, TheRealPathOfAFolderHoweverItIsSpelt) {
  TempDir dir;
  std::filesystem::create_directory(dir.Path("fonts"));
  ASSERT_EQ(symlink("fonts", dir.Path("link").c_str()), 0);
  const std::optional<std::string> real = RealPath(dir.Path("fonts"));
  ASSERT_TRUE(real);
  EXPECT_EQ(real->front(), '/');
  for (const char* spelling : {"fonts/.", "link", "fonts/../fonts/", "link/."}) {
    EXPECT_EQ(RealPath(dir.Path(spelling)), real) << spelling;
  }
  // A path that resolves to nothing gives an empty optional rather than the spelling passed in.
  EXPECT_FALSE(RealPath(dir.Path("missing")));
}

TEST(Directories, TheBaseNameIsWhatFollowsTheLastSlash) {
  const struct {
    const char* path;
    const char* base;
  } cases[] = {{"/a/b/LOGOS.TDF", "LOGOS.TDF"}, {"plain", "plain"}, {"dir/", ""}, {"/x", "x"}, {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(BaseName(c.path), c.base) << c.path;
}

}  // namespace
}  // namespace vorlay::test
