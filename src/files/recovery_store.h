// Where recovery files live, and which of them wait for the user. Each Vorlay process
// has its own, <id>.recovery in the recovery directory, beside <id>.lock, which that
// process holds (ProcessLock) for as long as it runs: a recovery file whose lock nobody
// holds was left by a process that has ended.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "files/recovery_record.h"
#include "os/dos_files.h"
#include "os/process_lock.h"
#include "os/standby_file.h"

namespace vorlay {

// $XDG_STATE_HOME/vorlay when that is an absolute path, else $HOME/.local/state/vorlay;
// empty when neither gives a place.
std::string RecoveryDirectory();

// This process's recovery file.
class RecoverySlot {
 public:
  // Makes the directory (and its parents) and takes the lock; nothing when the directory
  // cannot be made or written.
  static std::unique_ptr<RecoverySlot> Open(const std::string& directory);

  const std::string& Directory() const { return directory_; }
  const std::string& Id() const { return id_; }
  // What a signal handler writes (SignalSave).
  StandbyFile& Standby() { return standby_; }

  // The record the next write writes, from the program or a signal handler.
  // `changedRows`: the rows of its cells that may differ from the record kept before.
  void Keep(const RecoveryRecord& record, const CellRows& changedRows = kAllCellRows);
  dos::Error Write() { return standby_.Write(); }
  // Nothing is unsaved: the file goes, the lock stays.
  void Forget();
  // The editor is left on purpose: the file and its lock go.
  void Discard();

 private:
  RecoverySlot(std::string directory, std::string id, ProcessLock lock);
  std::string directory_;
  std::string id_;
  ProcessLock lock_;
  StandbyFile standby_;
  // The rows of cells each standby buffer lacks of the record last kept: the spare those
  // that record changed, and either all of them until it has held a record.
  CellRows spareLacks_ = kAllCellRows;
  CellRows newestLacks_ = kAllCellRows;
};

// A recovery file left by a process that has ended, claimed (its lock held) so that no
// other Vorlay offers it at the same time.
struct LeftRecovery {
  std::string path;
  RecoveryDecoded contents;
  ProcessLock claim;
  // Removes the file and its lock.
  void Discard();
};

// The recovery files of ended processes, newest first and those that cannot be used
// last; a lock left with no file (its process ended with nothing unsaved) is removed.
std::vector<LeftRecovery> FindLeftRecoveries(const std::string& directory);

}  // namespace vorlay
