#include "dos/change_drive.h"

#include "dos/commands/frame.h"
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
  lab.virus().lastAccessedDrive = fs.currentDrive;
  commands::DirectoryVirusHook(lab, disk->CurrentDirOf().get());
}

}  // namespace quorix::dos
