// A private temporary directory for tests that run real programs: small shell scripts
// are written into it, made executable, and the whole directory goes when the test ends.
#pragma once

#include <string>
#include <string_view>

namespace vorlay::test {

class ScriptDir {
 public:
  ScriptDir();
  ~ScriptDir();
  ScriptDir(const ScriptDir&) = delete;
  ScriptDir& operator=(const ScriptDir&) = delete;

  std::string Path(std::string_view name) const;
  // Writes "#!/bin/sh" and `body` as `name` with the given mode; returns its path.
  std::string Script(std::string_view name, std::string_view body, unsigned mode = 0755) const;
  // The file's contents, or empty when it does not exist.
  std::string Read(std::string_view name) const;

 private:
  std::string dir_;
};

}  // namespace vorlay::test
