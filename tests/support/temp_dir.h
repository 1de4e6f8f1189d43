// A private directory for tests on real files and programs, removed with everything in it
// at the end. With Enter() the process works inside it until the object goes, so bare names
// (such as the help file's) resolve there and nothing leaks into the build tree.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace vorlay::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // Makes the directory the current one; the previous one comes back on destruction.
  void Enter();
  std::string Path(std::string_view name) const;
  void Write(std::string_view name, std::string_view bytes) const;
  // Writes "#!/bin/sh" and `body` as `name` with the given mode; returns its path.
  std::string Script(std::string_view name, std::string_view body, unsigned mode = 0755) const;
  // The whole file, or "<missing>" when there is no such file.
  std::string Read(std::string_view name) const;
  bool Exists(std::string_view name) const;
  // Names of the entries, for checking that nothing was created.
  std::string Listing() const;

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

// A record whose every cell is `ch` in attribute `attr`: records told apart at a glance.
std::string Record(char ch, std::uint8_t attr = 0x07);
// Records 1..count, record k made of the letter 'A' + k - 1 in attribute k.
std::string Records(int count);

}  // namespace vorlay::test
