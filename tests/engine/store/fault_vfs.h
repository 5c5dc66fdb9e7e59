// The machine's file system as SQLite sees it, with faults a test turns on: from the n-th
// write, sync or truncation on, each fails as a failing disk's would, or the disk is full and
// no file may grow. While one lives it is SQLite's default, so the store's own connection goes
// through it; a test reading the file "as another program" names the machine's own instead.
#pragma once

#include <sqlite3.h>

namespace engine::testing {

class FaultVfs {
 public:
  FaultVfs();
  ~FaultVfs();
  FaultVfs(const FaultVfs&) = delete;
  FaultVfs& operator=(const FaultVfs&) = delete;

  // Counting from now, the `step`-th write, sync or truncation and every one after it fail
  // with their own I/O error codes, until the disk is healed.
  void FailFrom(int step);
  void Heal() { FailFrom(0); }
  // While full, a write that would make a file longer fails with SQLITE_FULL.
  void SetDiskFull(bool full) { disk_full_ = full; }
  // Whether the fault asked for by FailFrom has happened.
  bool fired() const { return fired_; }

  // Called by the wrapped files: the error code for this step, or SQLITE_OK.
  int Step(int error_code);
  bool disk_full() const { return disk_full_; }

  // The name of the machine's own file system, for connections that must see no fault.
  const char* machine_name() const { return machine_name_; }

 private:
  sqlite3_vfs vfs_;
  const char* machine_name_ = nullptr;
  int countdown_ = 0;  // steps left before failing; none while 0
  bool failing_ = false;
  bool fired_ = false;
  bool disk_full_ = false;
};

}  // namespace engine::testing
