/*
 * Puts a layer between SQLite and the machine's file system that can make the disk fail on demand.
 * While a FaultVfs exists it is SQLite's default, so files opened without naming a file system
 * pass through it. Calls on an open file arrive at the functions in kMethods, which forward them
 * to the machine's own file. Write, Truncate and Sync first ask Step whether to fail; the count is
 * shared by all files opened through the same FaultVfs.
 */
#include "tests/engine/store/fault_vfs.h"

namespace engine::testing {
namespace {

// One open file: the machine's own file lives right behind it, in the space SQLite gives.
struct FaultFile {
  // Has to stay first: SQLite knows only this part, and the casts below rely on both having the
  // same address.
  sqlite3_file base;
  FaultVfs* faults;
};

// Adding 1 steps over the whole FaultFile, to where the machine's file begins.
sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<sqlite3_file*>(reinterpret_cast<FaultFile*>(file) + 1); }
FaultVfs& Faults(sqlite3_file* file) { return *reinterpret_cast<FaultFile*>(file)->faults; }

int Close(sqlite3_file* file) { return Real(file)->pMethods->xClose(Real(file)); }
int Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
  return Real(file)->pMethods->xRead(Real(file), data, amount, offset);
}

// A full disk refuses only writes that would make the file longer. With 4096 bytes in the file,
// writing 4096 at offset 0 passes and at offset 4096 fails. This check comes before Step, so a
// refused write does not use up a step.
int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  sqlite3_file* real = Real(file);
  sqlite3_int64 size = 0;
  if (Faults(file).disk_full() && real->pMethods->xFileSize(real, &size) == SQLITE_OK && offset + amount > size) {
    return SQLITE_FULL;
  }
  if (const int code = Faults(file).Step(SQLITE_IOERR_WRITE)) return code;
  return real->pMethods->xWrite(real, data, amount, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  if (const int code = Faults(file).Step(SQLITE_IOERR_TRUNCATE)) return code;
  return Real(file)->pMethods->xTruncate(Real(file), size);
}

int Sync(sqlite3_file* file, int flags) {
  if (const int code = Faults(file).Step(SQLITE_IOERR_FSYNC)) return code;
  return Real(file)->pMethods->xSync(Real(file), flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) { return Real(file)->pMethods->xFileSize(Real(file), size); }
int Lock(sqlite3_file* file, int level) { return Real(file)->pMethods->xLock(Real(file), level); }
int Unlock(sqlite3_file* file, int level) { return Real(file)->pMethods->xUnlock(Real(file), level); }
int CheckReservedLock(sqlite3_file* file, int* out) {
  return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}
int FileControl(sqlite3_file* file, int op, void* argument) {
  return Real(file)->pMethods->xFileControl(Real(file), op, argument);
}
int SectorSize(sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); }
int DeviceCharacteristics(sqlite3_file* file) { return Real(file)->pMethods->xDeviceCharacteristics(Real(file)); }
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
  return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, memory);
}
int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
  return Real(file)->pMethods->xShmLock(Real(file), offset, count, flags);
}
void ShmBarrier(sqlite3_file* file) { Real(file)->pMethods->xShmBarrier(Real(file)); }
int ShmUnmap(sqlite3_file* file, int remove) { return Real(file)->pMethods->xShmUnmap(Real(file), remove); }
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pages) {
  return Real(file)->pMethods->xFetch(Real(file), offset, amount, pages);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pages) {
  return Real(file)->pMethods->xUnfetch(Real(file), offset, pages);
}

// Version 3 tells SQLite that the shared memory and fetch entries can be called. They are
// forwarded unchecked, so the machine's files must offer them too.
constexpr sqlite3_io_methods kMethods = {
    .iVersion = 3,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = FileSize,
    .xLock = Lock,
    .xUnlock = Unlock,
    .xCheckReservedLock = CheckReservedLock,
    .xFileControl = FileControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
    .xShmMap = ShmMap,
    .xShmLock = ShmLock,
    .xShmBarrier = ShmBarrier,
    .xShmUnmap = ShmUnmap,
    .xFetch = Fetch,
    .xUnfetch = Unfetch,
};

// Looked up by name, because asking for the default would return this layer itself and the calls
// would never end.
sqlite3_vfs* Machine(sqlite3_vfs* vfs) { return sqlite3_vfs_find(static_cast<FaultVfs*>(vfs->pAppData)->machine_name()); }

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out_flags) {
  auto* wrapped = reinterpret_cast<FaultFile*>(file);
  // Every counted call on the file reads this pointer.
  wrapped->faults = static_cast<FaultVfs*>(vfs->pAppData);
  sqlite3_vfs* machine = Machine(vfs);
  // The machine's function gets its own file system and its own part of the memory, so it never
  // sees the wrapper.
  const int code = machine->xOpen(machine, name, Real(file), flags, out_flags);
  // SQLite closes a file whose open failed only when it has methods.
  wrapped->base.pMethods = Real(file)->pMethods ? &kMethods : nullptr;
  return code;
}

int Access(sqlite3_vfs* vfs, const char* name, int flags, int* result) {
  return Machine(vfs)->xAccess(Machine(vfs), name, flags, result);
}

int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
  return Machine(vfs)->xFullPathname(Machine(vfs), name, size, out);
}

}  // namespace

FaultVfs::FaultVfs() {
  // The list of file systems is filled by this call, so it comes before the lookup.
  sqlite3_initialize();
  sqlite3_vfs* machine = sqlite3_vfs_find(nullptr);
  // Taken before registering, while the default is still the machine's.
  machine_name_ = machine->zName;
  // Starting from a copy keeps the machine's limits and the functions not replaced below, such as
  // deleting, which therefore never count as steps.
  vfs_ = *machine;
  // SQLite allocates this much per open file, so it must hold the wrapper and the machine's file
  // behind it.
  vfs_.szOsFile = static_cast<int>(sizeof(FaultFile)) + machine->szOsFile;
  vfs_.pNext = nullptr;
  vfs_.zName = "racer-faults";
  vfs_.pAppData = this;
  vfs_.xOpen = Open;
  vfs_.xAccess = Access;
  vfs_.xFullPathname = FullPathname;
  // The 1 makes this the default. SQLite keeps the pointer, so the object must stay where it is
  // until the destructor takes it off the list.
  sqlite3_vfs_register(&vfs_, 1);
}

FaultVfs::~FaultVfs() { sqlite3_vfs_unregister(&vfs_); }

// 1 fails the very next counted call, and 0 arms nothing. An earlier failure is forgotten.
void FaultVfs::FailFrom(int step) {
  countdown_ = step;
  failing_ = false;
  fired_ = false;
}

// After FailFrom(3) the count goes to 2 and 1 and two calls pass; the third brings it to 0 and
// fails. From then on failing_ is tested first, so later calls fail too, although a count of 0
// otherwise means that nothing is armed.
int FaultVfs::Step(int error_code) {
  if (!failing_ && (countdown_ == 0 || --countdown_ > 0)) return SQLITE_OK;
  failing_ = true;
  fired_ = true;
  return error_code;
}

}  // namespace engine::testing
