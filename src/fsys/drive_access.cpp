#include "fsys/file_system.h"
#include "lab/lab.h"
#include "shell/console.h"

namespace quorix::fsys {

namespace {
constexpr int kNotReadyLightMs = 1000;
}

void FileSystem::SetDriveLight(const SimDisk* disk, bool on) {
  char letter = 0;
  if (disk != nullptr) {
    letter = drives.LetterOf(disk);
  } else if (drives.DiskIn('A') == nullptr) {
    letter = 'A';  // asking an empty drive A: flashes its light
  }
  if (letter != 0) lab_.notify().DriveLight(letter, on);
}

void FileSystem::AccessDelay(const SimDisk* disk) {
  lab_.platform.Wait(AccessDelayMs(disk != nullptr ? drives.LetterOf(disk) : 0));
}

void FileSystem::DriveAccess(const SimDisk* disk) {
  SetDriveLight(disk, true);
  AccessDelay(disk);
  SetDriveLight(disk, false);
}

bool FileSystem::NotReadyPrompt(char letter) {
  lab_.notify().DriveLight(letter, true);
  lab_.platform.Wait(kNotReadyLightMs);
  lab_.notify().DriveLight(letter, false);

  auto& console = lab_.console();
  console.WriteLine("");
  console.WriteLine(std::string("Not ready error reading drive ") + letter);
  console.WriteText("Abort, Retry, Ignore? ");
  std::string answer;
  console.ReadLine(answer, gui::Remember::No);
  if (lab_.flags.eventPending) return false;
  // W retries; R, A, I and anything else give up.
  return answer.size() == 1 && (answer[0] == 'W' || answer[0] == 'w');
}

SimDisk* FileSystem::WaitForDisk(char letter) {
  if (letter != 'A' && letter != 'C') return nullptr;
  while (drives.DiskIn(letter) == nullptr) {
    if (!NotReadyPrompt(letter) || lab_.flags.eventPending) return nullptr;
  }
  return drives.DiskIn(letter);
}

}  // namespace quorix::fsys
