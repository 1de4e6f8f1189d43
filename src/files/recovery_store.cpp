// Recovery files in their directory, listed and read whole.
#include "files/recovery_store.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "cells/index_order.h"
#include "os/directories.h"
#include "os/read_file.h"

namespace vorlay {

namespace {

constexpr const char* kRecoverySuffix = ".recovery";
constexpr const char* kLockSuffix = ".lock";

RecoveryDecoded ReadRecovery(const std::string& path) {
  const InputBytes input = ReadInputFile(path, kMaxRecoveryBytes);
  if (input.tooLarge) return {std::nullopt, "it is larger than any recovery file"};
  if (!input.ok()) return {std::nullopt, "it cannot be read"};
  return DecodeRecovery(input.bytes);
}

void RemoveQuietly(const std::string& path) { std::remove(path.c_str()); }

}  // namespace

std::string RecoveryDirectory() {
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state != nullptr && state[0] == '/') return std::string(state) + "/vorlay";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/state/vorlay";
  return "";
}

RecoverySlot::RecoverySlot(std::string directory, std::string id, ProcessLock lock)
    : directory_(std::move(directory)),
      id_(std::move(id)),
      lock_(std::move(lock)),
      standby_(directory_ + "/" + id_ + kRecoverySuffix, kMaxRecoveryBytes, SealRecovery) {}

std::unique_ptr<RecoverySlot> RecoverySlot::Open(const std::string& directory) {
  // Unsaved work is the user's alone: a directory made here is theirs only.
  if (!MakeDirectories(directory, true)) return nullptr;
  const std::string id = UniqueProcessName();
  std::optional<ProcessLock> lock = ProcessLock::Take(directory + "/" + id + kLockSuffix);
  if (!lock) return nullptr;
  return std::unique_ptr<RecoverySlot>(new RecoverySlot(directory, id, std::move(*lock)));
}

// The spare buffer holds the record before last: it takes the rows changed since then.
void RecoverySlot::Keep(const RecoveryRecord& record, const CellRows& changedRows) {
  const CellRows rows = changedRows | spareLacks_;
  standby_.Arm([&](std::span<std::uint8_t> buffer) { return EncodeRecoveryInto(record, rows, buffer); });
  spareLacks_ = newestLacks_ | changedRows;
  newestLacks_.reset();
}

void RecoverySlot::Forget() {
  standby_.Disarm();
  standby_.Remove();
}

void RecoverySlot::Discard() {
  Forget();
  lock_.RemoveAndRelease();
}

void LeftRecovery::Discard() {
  RemoveQuietly(path);
  claim.RemoveAndRelease();
}

std::vector<LeftRecovery> FindLeftRecoveries(const std::string& directory) {
  // Every id in the directory with the names it has there.
  std::map<std::string, std::vector<std::string>> byId;
  for (const DirectoryEntry& entry : ListDirectory(directory)) {
    byId[entry.name.substr(0, entry.name.find('.'))].push_back(directory + "/" + entry.name);
  }
  std::vector<LeftRecovery> found;
  for (const auto& [id, paths] : byId) {
    const std::string base = directory + "/" + id;
    const bool hasLock = std::count(paths.begin(), paths.end(), base + kLockSuffix) > 0;
    const bool hasFile = std::count(paths.begin(), paths.end(), base + kRecoverySuffix) > 0;
    if (!hasLock && !hasFile) continue;  // nothing of ours
    std::optional<ProcessLock> claim = ProcessLock::Take(base + kLockSuffix);
    if (!claim) continue;  // its process still runs
    // Half-written copies of an ended process are of no use beside the whole one.
    for (const std::string& path : paths) {
      if (path.ends_with(".tmp") || path.ends_with(".sig")) RemoveQuietly(path);
    }
    if (!hasFile) {
      claim->RemoveAndRelease();
      continue;
    }
    found.push_back({base + kRecoverySuffix, ReadRecovery(base + kRecoverySuffix), std::move(*claim)});
  }
  // Equals in age keep the directory's order of ids, which their paths have too.
  const std::vector<std::size_t> order = SortedIndices(found.size(), [&](std::size_t i, std::size_t j) {
    const LeftRecovery& a = found[i];
    const LeftRecovery& b = found[j];
    if (a.contents.record.has_value() != b.contents.record.has_value()) return a.contents.record.has_value();
    if (a.contents.record && a.contents.record->keptAt != b.contents.record->keptAt) {
      return a.contents.record->keptAt > b.contents.record->keptAt;
    }
    return a.path < b.path;
  });
  std::vector<LeftRecovery> sorted;
  for (const std::size_t i : order) sorted.push_back(std::move(found[i]));
  return sorted;
}

}  // namespace vorlay
