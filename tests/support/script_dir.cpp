// Temporary script directories for tests.
#include "support/script_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vorlay::test {

// Gives a test its own temporary directory for shell scripts and their output, and removes it with
// everything in it when the object goes.
ScriptDir::ScriptDir() {
  std::string templ = (std::filesystem::temp_directory_path() / "vorlay-scripts-XXXXXX").string();
  // mkdtemp replaces the Xs in place, so it needs a writable string.
  if (mkdtemp(templ.data()) == nullptr) throw std::runtime_error("cannot make a temporary directory");
  dir_ = templ;
}

ScriptDir::~ScriptDir() {
  std::error_code ignored;
  // The error_code form reports failure without throwing, which a destructor must not do.
  std::filesystem::remove_all(dir_, ignored);
}

std::string ScriptDir::Path(std::string_view name) const { return dir_ + "/" + std::string(name); }

std::string ScriptDir::Script(std::string_view name, std::string_view body, unsigned mode) const {
  const std::string path = Path(name);
  // The temporary stream closes at the end of this statement, so the script is complete before its
  // mode is set.
  std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
  std::filesystem::permissions(path, static_cast<std::filesystem::perms>(mode));
  return path;
}

std::string ScriptDir::Read(std::string_view name) const {
  // A file that cannot be opened reads as an empty string.
  std::ifstream in(Path(name));
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace vorlay::test
