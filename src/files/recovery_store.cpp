// Recovery files in their directory, found with std::filesystem and read whole.
#include "files/recovery_store.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace vorlay {

namespace fs = std::filesystem;

namespace {

constexpr const char* kRecoverySuffix = ".recovery";
constexpr const char* kLockSuffix = ".lock";

// Enough to tell a file that is too long from one of the right length.
RecoveryDecoded ReadRecovery(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, "it cannot be read"};
  std::vector<std::uint8_t> bytes(kMaxRecoveryBytes + 1);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) return {std::nullopt, "it cannot be read"};
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return DecodeRecovery(bytes);
}

void RemoveQuietly(const fs::path& path) {
  std::error_code ignored;
  fs::remove(path, ignored);
}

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
  if (directory.empty()) return nullptr;
  std::error_code error;
  // Unsaved work is the user's alone: a directory made here is theirs only.
  if (fs::create_directories(directory, error)) fs::permissions(directory, fs::perms::owner_all, error);
  if (error) return nullptr;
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
  std::map<std::string, std::vector<fs::path>> byId;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory, error)) {
    const std::string name = entry.path().filename().string();
    byId[name.substr(0, name.find('.'))].push_back(entry.path());
  }
  std::vector<LeftRecovery> found;
  for (const auto& [id, paths] : byId) {
    const std::string base = directory + "/" + id;
    const bool hasLock = std::count(paths.begin(), paths.end(), fs::path(base + kLockSuffix)) > 0;
    const bool hasFile = std::count(paths.begin(), paths.end(), fs::path(base + kRecoverySuffix)) > 0;
    if (!hasLock && !hasFile) continue;  // nothing of ours
    std::optional<ProcessLock> claim = ProcessLock::Take(base + kLockSuffix);
    if (!claim) continue;  // its process still runs
    // Half-written copies of an ended process are of no use beside the whole one.
    for (const fs::path& path : paths) {
      const std::string name = path.string();
      if (name.ends_with(".tmp") || name.ends_with(".sig")) RemoveQuietly(path);
    }
    if (!hasFile) {
      claim->RemoveAndRelease();
      continue;
    }
    found.push_back({base + kRecoverySuffix, ReadRecovery(base + kRecoverySuffix), std::move(*claim)});
  }
  std::stable_sort(found.begin(), found.end(), [](const LeftRecovery& a, const LeftRecovery& b) {
    if (a.contents.record.has_value() != b.contents.record.has_value()) return a.contents.record.has_value();
    return a.contents.record && a.contents.record->keptAt > b.contents.record->keptAt;
  });
  return found;
}

}  // namespace vorlay
