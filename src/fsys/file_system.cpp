#include "fsys/file_system.h"

namespace quorix::fsys {

FileSystem::FileSystem(platform::Platform& platform, NotReadyDialogue& notReady, const RunFlags& flags,
                       Notifications& notify)
    : platform_(platform), notReady_(notReady), flags_(flags), notify_(notify) {}

// The drive table only refers to the disks; empty it before they go.
FileSystem::~FileSystem() {
  drives.RemoveDisk('A');
  drives.RemoveDisk('C');
  floppies.RingDisposeAll();
  hardDisk.reset();
}

// Set at every failed look-up (a program searched along the path): assigned in place.
void FileSystem::SetLastError(std::string_view text) { lastError_.assign(text.substr(0, kTextMax)); }

void FileSystem::SetSearchPath(std::string_view text) { searchPath_ = std::string(text.substr(0, kTextMax)); }

SimDisk* FileSystem::Floppy(int n) const {
  int i = 1;
  for (const auto& disk : floppies) {
    if (i++ == n) return disk.get();
  }
  return nullptr;
}

int FileSystem::FloppyNumber(const SimDisk* disk) const {
  int i = 1;
  for (const auto& floppy : floppies) {
    if (floppy.get() == disk && disk != nullptr) return i;
    ++i;
  }
  return 0;
}

bool FileSystem::Format(SimDisk& disk, std::string_view label, std::uint16_t units) {
  return disk.Format(label, units, lastError_);
}

bool FileSystem::AddSelfCheck(SimFile& file, SimDisk& disk) {
  return file.AddSelfCheck(disk, SimNow(), lastError_);
}

}  // namespace quorix::fsys
