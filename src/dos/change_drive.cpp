#include "dos/change_drive.h"

#include "fsys/file_system.h"
#include "lab/lab.h"
#include "shell/console.h"
#include "virus/engine.h"

namespace quorix::dos {

void ChangeDrive(Lab& lab, std::string_view line) {
  auto& fs = lab.fs();
  const char letter = line.empty() ? '\0' : line[0];
  fsys::SimDisk* disk = letter >= 'A' && letter <= 'Z' ? fs.WaitForDisk(letter) : nullptr;
  if (lab.flags.eventPending) return;
  fs.DriveAccess(disk);
  if (disk == nullptr) {
    lab.console().WriteLine("Invalid drive");
    return;
  }
  fs.currentDrive = fs.LetterOf(disk);
  auto& virus = lab.virus();
  virus.lastAccessedDrive = fs.currentDrive;
  if ((virus.virusResident || virus.commandInterpreterInfected) && virus.ActiveIsDirectoryInfector()) {
    if (fsys::SimDisk* current = fs.drives.DiskIn(fs.currentDrive)) virus.DirectoryVirusAttack(current->CurrentDirOf().get());
  }
}

}  // namespace quorix::dos
