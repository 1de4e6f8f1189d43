// Temporary directories and screen-file fixtures for tests.
#include "support/temp_dir.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <stdlib.h>
#include <vector>

#include "cells/video.h"

namespace vorlay::test {

// mkdtemp's names come from the clock, which under node has a millisecond's grain: two
// directories made in the same millisecond got the same name on every retry. A count of
// our own in the name makes each try a new one (node gives every process the same pid).
TempDir::TempDir() {
  static int made = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = "vorlay-test-" + std::to_string(getpid()) + "-" + std::to_string(made++) + "-XXXXXX";
    const std::string pattern = (std::filesystem::temp_directory_path() / name).string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) != nullptr) {
      path_ = buffer.data();
      return;
    }
    if (errno != EEXIST) break;
  }
  throw std::runtime_error("cannot make a temporary directory");
}

TempDir::~TempDir() {
  std::error_code ignored;
  if (!previous_.empty()) std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void TempDir::Enter() {
  previous_ = std::filesystem::current_path();
  std::filesystem::current_path(path_);
}

std::string TempDir::Path(std::string_view name) const { return (path_ / name).string(); }

void TempDir::Write(std::string_view name, std::string_view bytes) const {
  std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write a test file");
}

std::string TempDir::Script(std::string_view name, std::string_view body, unsigned mode) const {
  Write(name, "#!/bin/sh\n" + std::string(body) + "\n");
  std::filesystem::permissions(Path(name), static_cast<std::filesystem::perms>(mode));
  return Path(name);
}

std::string TempDir::Read(std::string_view name) const {
  std::ifstream in(Path(name), std::ios::binary);
  if (!in) return "<missing>";
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool TempDir::Exists(std::string_view name) const {
  return std::filesystem::exists(std::filesystem::symlink_status(Path(name)));
}

std::string TempDir::Listing() const {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) {
    names.insert(entry.path().filename().string());
  }
  std::string out;
  for (const std::string& name : names) out += name + "\n";
  return out;
}

std::string Record(char ch, std::uint8_t attr) {
  std::string record;
  record.reserve(kScreenBytes);
  for (int cell = 0; cell < kScreenBytes / 2; ++cell) {
    record += ch;
    record += static_cast<char>(attr);
  }
  return record;
}

std::string Records(int count) {
  std::string file;
  for (int k = 1; k <= count; ++k) file += Record(static_cast<char>('A' + k - 1), static_cast<std::uint8_t>(k));
  return file;
}

}  // namespace vorlay::test
