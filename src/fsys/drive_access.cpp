/*
 * Plays the outward side of using a drive, its light, its delay and the Not-ready question,
 * without touching what is on the disk. WaitForDisk repeats NotReadyPrompt until a disk is in or
 * the user gives up.
 */
#include "base/notifications.h"
#include "base/run_flags.h"
#include "fsys/file_system.h"
#include "platform/platform.h"

namespace quorix::fsys {

namespace {
constexpr int kNotReadyLightMs = 1000;
}

void FileSystem::SetDriveLight(const SimDisk* disk, bool on) {
  char letter = 0;
  if (disk != nullptr) {
    // A disk that is in no drive gives 0, and then no light is switched.
    letter = drives.LetterOf(disk);
  } else if (drives.DiskIn('A') == nullptr) {
    letter = 'A';  // asking an empty drive A: flashes its light
  }
  if (letter != 0) notify_.DriveLight(letter, on);
}

void FileSystem::AccessDelay(const SimDisk* disk) {
  platform_.Wait(AccessDelayMs(disk != nullptr ? drives.LetterOf(disk) : 0));
}

void FileSystem::DriveAccess(const SimDisk* disk) {
  SetDriveLight(disk, true);
  AccessDelay(disk);
  SetDriveLight(disk, false);
}

bool FileSystem::NotReadyPrompt(char letter) {
  notify_.DriveLight(letter, true);
  platform_.Wait(kNotReadyLightMs);
  notify_.DriveLight(letter, false);

  const std::string answer = notReady_.Ask(letter);
  // An event that arrived during the question counts as giving up, whatever was typed.
  if (flags_.eventPending) return false;
  // R retries, as the question offers; W too, for those who learnt it so.
  if (answer.size() != 1) return false;
  const char key = answer[0];
  return key == 'R' || key == 'r' || key == 'W' || key == 'w';
}

SimDisk* FileSystem::WaitForDisk(char letter) {
  if (letter != 'A' && letter != 'C') return nullptr;
  // A retry only leads back to this test, so a drive that is still empty asks again.
  while (drives.DiskIn(letter) == nullptr) {
    if (!NotReadyPrompt(letter) || flags_.eventPending) return nullptr;
  }
  return drives.DiskIn(letter);
}

}  // namespace quorix::fsys
