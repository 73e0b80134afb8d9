#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/ring_list.h"
#include "fsys/drive_table.h"
#include "fsys/file_name.h"
#include "fsys/not_ready_dialogue.h"
#include "fsys/paths.h"
#include "fsys/sim_clock.h"
#include "fsys/sim_dir.h"
#include "fsys/sim_disk.h"
#include "fsys/sim_file.h"
#include "fsys/write_request.h"
#include "fsys/write_watch.h"

namespace quorix {
class Notifications;
struct RunFlags;
}  // namespace quorix
namespace quorix::platform {
class Platform;
}

namespace quorix::fsys {

// The simulated disks, the drive table and the file-system state, with the
// operations that need them. Pure operations on one record live on the
// record (sim_file.h, sim_dir.h, sim_disk.h).
//
// Ownership: the floppies and the hard disk belong to this object and live
// until TearDown or its destruction; the drive table and directories refer to
// disks by plain pointer. Directories and files are held by shared pointer:
// lookups hand out a shared reference, so a caller that keeps one (the
// interpreter keeps the file of a running program) keeps the record valid
// even when the tree under it is wiped.
//
// Checked operations return a success flag and leave their message in
// LastError; nothing here prints except the Not-ready dialogue.
//
// It reaches upward only through what it is handed: the Not-ready question
// (asked by the DOS on its console), the pending-event flags, the notifications for the
// drive lights and the resident watch guard (none until one is connected).
class FileSystem {
 public:
  FileSystem(platform::Platform& platform, NotReadyDialogue& notReady, const RunFlags& flags,
             Notifications& notify);
  ~FileSystem();
  FileSystem(const FileSystem&) = delete;
  FileSystem& operator=(const FileSystem&) = delete;

  // --- State ---------------------------------------------------------------
  DriveTable drives;                  // which disk is in drive A: and which in C:
  base::RingList<SimDisk> floppies;   // "Disk no. 1" to "Disk no. 5"
  std::shared_ptr<SimDisk> hardDisk;  // the hard disk, in drive C:
  char currentDrive = 'C';            // the drive the prompt shows, 'A' or 'C'
  SimClock clock;
  WriteRequest guardRequest;  // what a writer asks the watch guard; one for every writer

  // The message of the most recent failure; only ever overwritten.
  const std::string& LastError() const { return lastError_; }
  void SetLastError(std::string_view text);
  // "C:\DOS;C:\ANTIVIR" at start; cut to 255 characters.
  const std::string& SearchPath() const { return searchPath_; }
  void SetSearchPath(std::string_view text);

  // Floppy n (1..5) or none; the number (1..5) of a floppy, else 0.
  SimDisk* Floppy(int n) const;
  int FloppyNumber(const SimDisk* disk) const;
  char LetterOf(const SimDisk* disk) const { return drives.LetterOf(disk); }

  // --- Paths ---------------------------------------------------------------
  // At least two characters, the first A to Z (capital), the second ":";
  // else "Invalid drive".
  bool CheckDriveSpec(std::string_view text);
  // Leading blanks dropped; a text without a drive leaves "Invalid drive" in
  // LastError as a side effect.
  PathSpec ParsePathSpec(std::string_view text);
  // From the current directory, or from the root after a leading "\"; ".."
  // goes up (none above the root); "." is not special. None on failure.
  std::shared_ptr<SimDir> ResolveDir(SimDisk& disk, std::string_view path);
  // The resolver of every command's path argument; may run the Not-ready
  // dialogue. With EventPending set afterwards the caller abandons its work.
  ResolvedArg ResolveArg(std::string_view text);

  // --- Checked operations (their order of checks is part of the contract) --
  // The name cut to 8; the first sub-directory of that exact name.
  std::shared_ptr<SimDir> FindSubdir(std::string_view name, const SimDir& dir);
  // The first file, in list order, that MatchName accepts.
  std::shared_ptr<SimFile> FindFile(const FileName83& pattern, const SimDir& dir);
  // Charges the file's TotalSize. On failure the caller still holds the file.
  bool AddFile(const std::shared_ptr<SimFile>& file, SimDir& dir);
  // Takes the file out and credits its TotalSize; it lives on while the
  // caller holds it.
  bool DeleteFile(const SimFile& file, SimDir& dir);
  // newDir already carries its name and stamp; it gets parent and disk here.
  bool MakeDir(const std::shared_ptr<SimDir>& newDir, SimDir& parent);
  // Takes the empty directory out and credits 1024 bytes; a disk whose current
  // directory it was gets the parent as current directory. The directory is
  // detached: a holder can place it again only by MakeDir.
  bool RemoveDir(SimDir& dir, SimDir* parent);

  // The record operations that leave a message or need the clock.
  bool Format(SimDisk& disk, std::string_view label, std::uint16_t units);
  bool AddSelfCheck(SimFile& file, SimDisk& disk);

  // --- Write guard ---------------------------------------------------------
  // Stores kind and target in guardRequest and lets the resident watch guard
  // examine it; true when the write is refused (nothing is refused while no
  // guard is resident, nor before one is connected).
  bool GuardCheck(WriteKind kind, std::string_view target);
  void ConnectWriteWatch(WriteWatch& watch) { watch_ = &watch; }

  // --- Drive access --------------------------------------------------------
  // Light on, the access delay, light off.
  void DriveAccess(const SimDisk* disk);
  // The light of the disk's drive; for no disk that of an empty drive A:.
  void SetDriveLight(const SimDisk* disk, bool on);
  // 100 ms for drive C:, 800 ms for anything else.
  void AccessDelay(const SimDisk* disk);
  static int AccessDelayMs(char letter) { return letter == 'C' ? 100 : 800; }
  // "Not ready error reading drive A" / "Abort, Retry, Ignore? ": true only
  // for the one-letter answer R or W (either case) with no event pending.
  bool NotReadyPrompt(char letter);
  // A or C only (else none at once). While the drive is empty, the Not-ready
  // dialogue; none when the user gives up or an event is pending.
  SimDisk* WaitForDisk(char letter);

  // --- Simulated clock (host clock read through the platform) --------------
  void SetSimDate(int year, int month, int day);
  void SetSimTime(int hour, int minute, int second);
  SimCalendarDate SimDate();
  SimClockTime SimTime();
  SimDateTime SimNow();

 private:
  platform::Platform& platform_;
  NotReadyDialogue& notReady_;
  const RunFlags& flags_;
  Notifications& notify_;
  WriteWatch* watch_ = nullptr;
  std::string lastError_;
  std::string searchPath_ = "C:\\DOS;C:\\ANTIVIR";
};

}  // namespace quorix::fsys
