/*
 * Switches the current drive once its disk is found, then reports the drive and its current
 * directory to the virus.
 */
#include "dos/change_drive.h"

#include "dos/commands/frame.h"
#include "dos/pc.h"
#include "fsys/file_system.h"
#include "fsys/messages.h"
#include "virus/moments.h"

namespace quorix::dos {

void ChangeDrive(Pc& pc, std::string_view line) {
  auto& fs = pc.fs;
  const char letter = line.empty() ? '\0' : line[0];
  fsys::SimDisk* disk = letter >= 'A' && letter <= 'Z' ? fs.WaitForDisk(letter) : nullptr;
  // Checked before the null test, so an interrupted wait prints no error and leaves the drive
  // unchanged.
  if (pc.flags.eventPending) return;
  fs.DriveAccess(disk);
  if (disk == nullptr) {
    pc.console.WriteLine(fsys::message::kInvalidDrive);
    return;
  }
  fs.currentDrive = fs.LetterOf(disk);
  pc.virus.DriveAccessed(fs.currentDrive);
  pc.virus.DirectoryTouched(disk->CurrentDirOf().get());
}

}  // namespace quorix::dos
