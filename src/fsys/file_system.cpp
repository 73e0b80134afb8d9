#include "fsys/file_system.h"

#include "lab/lab.h"
#include "virus/engine.h"

namespace quorix::fsys {

FileSystem::FileSystem(Lab& lab) : lab_(lab) {}

// The drive table only refers to the disks; empty it before they go.
FileSystem::~FileSystem() {
  drives.RemoveDisk('A');
  drives.RemoveDisk('C');
  floppies.RingDisposeAll();
  hardDisk.reset();
}

void FileSystem::SetLastError(std::string_view text) { lastError_ = std::string(text.substr(0, kTextMax)); }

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

std::shared_ptr<SimFile> FileSystem::CopyOf(const SimFile& source) const {
  auto copy = source.MakeCopy();
  const virus::Engine& engine = lab_.virus();
  // Without the resident virus to hide it, a copy of a file that a directory
  // virus claims is the virus itself.
  if (source.infected && engine.ActiveIsDirectoryInfector() && !engine.virusResident) {
    const std::int32_t virusSize = engine.ActiveSizeIncrease();
    if (virusSize >= 0) copy->size = virusSize;  // the special (negative) sizes name no length
  }
  return copy;
}

}  // namespace quorix::fsys
