// The executable's directory, where a build tree keeps the help file.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/startup.h"
#include "os/executable_dir.h"

namespace vorlay::test {
namespace {

TEST(ExecutableDir, IsTheDirectoryHoldingTheRunningProgram) {
  const std::string dir = ExecutableDir();
  EXPECT_TRUE(std::filesystem::is_regular_file(dir + "/vorlay_tests")) << dir;
  const HelpLocations help = ProgramHelpLocations();
  ASSERT_FALSE(help.directories.empty());
  EXPECT_EQ(help.directories[0], dir) << "beside the program comes first";
}

}  // namespace
}  // namespace vorlay::test
