#include "fsys/sim_disk.h"

#include <utility>

#include "fsys/messages.h"

namespace quorix::fsys {

namespace {
// Units of 256 bytes taken in 32 bits: 65535 units do not wrap.
std::int32_t UnitsBytes(std::uint16_t units) {
  return static_cast<std::int32_t>(units) * SimDisk::kUnitBytes;
}

bool AnyFileInfected(const SimDir& dir) {
  for (const auto& sub : dir.subdirs)
    if (AnyFileInfected(*sub)) return true;
  for (const auto& file : dir.files)
    if (file->infected) return true;
  return false;
}
}  // namespace

SimDisk::SimDisk(std::string_view diskLabel, std::int32_t capacity, SystemDisk system, std::uint16_t reserved,
                 WriteProtection protection)
    : label(diskLabel.substr(0, kLabelMax)),
      totalBytes(capacity),
      systemDisk(system == SystemDisk::Yes),
      reservedUnits(reserved),
      writeProtected(protection == WriteProtection::On),
      root(MakeRoot(this)),
      currentDir(root),
      freeBytes_(capacity - UnitsBytes(reserved)) {}

SimDisk::~SimDisk() {
  currentDir.reset();
  DisposeTree(std::move(root));
}

std::shared_ptr<SimDir> SimDisk::MakeRoot(SimDisk* disk) {
  return std::make_shared<SimDir>("", kRootStamp, 0, nullptr, disk);
}

void SimDisk::DisposeTree(std::shared_ptr<SimDir> oldRoot) {
  if (!oldRoot) return;
  // Whatever someone still holds of the old tree is no longer on this disk.
  DetachTree(*oldRoot);
  oldRoot->subdirs.RingDisposeAll();
  oldRoot->files.RingDisposeAll();
}

bool SimDisk::Charge(std::int32_t bytes) {
  if (bytes > freeBytes_) return false;
  freeBytes_ -= bytes;
  return true;
}

bool SimDisk::InfectFile(SimFile& file, std::uint16_t growth) {
  if (file.infected || growth > freeBytes_) return false;
  file.Infect(growth);
  freeBytes_ -= growth;
  return true;
}

void SimDisk::DisinfectFile(SimFile& file, Exactness exactness) {
  if (!file.infected) return;
  freeBytes_ += file.growth;
  file.Disinfect(exactness);
}

bool SimDisk::ResizeFile(SimFile& file, std::int32_t newSize) {
  if (!Charge(newSize - file.size)) return false;
  file.size = newSize;
  return true;
}

void SimDisk::InfectBoot() {
  if (writeProtected) return;
  bootInfected = true;
  if (bootChecksumRecorded) bootChangedByVirus = true;
}

void SimDisk::SetDirVirusInfected() {
  if (!writeProtected) dirVirusInfected = true;
}

void SimDisk::ClearDirVirusInfected() {
  if (!writeProtected) dirVirusInfected = false;
}

bool SimDisk::ToggleDirVirusSector(int n) {
  if (n == +1) {
    if (dirVirusSectorHeld || !Charge(kUnitBytes)) return false;
    reservedUnits += 1;
    dirVirusSectorHeld = true;
    return true;
  }
  if (n == -1) {
    if (!dirVirusSectorHeld) return false;
    reservedUnits -= 1;
    Credit(kUnitBytes);
    dirVirusSectorHeld = false;
    return true;
  }
  return false;
}

bool SimDisk::DiskInfected() const {
  return bootInfected || dirVirusInfected || (root && AnyFileInfected(*root));
}

void SimDisk::CleanDisk(Exactness exactness) {
  bootInfected = false;
  dirVirusInfected = false;
  if (!root) return;
  ForEachFile(*root, [&](SimFile& file) { DisinfectFile(file, exactness); });
}

void SimDisk::DropAllChecksums() {
  if (root) ForEachFile(*root, [](SimFile& file) { file.DropChecksum(); });
}

bool SimDisk::Format(std::string_view newLabel, std::uint16_t units, std::string& lastError) {
  if (writeProtected) {
    lastError = message::kWriteProtected;
    return false;
  }
  SetLabel(newLabel);
  systemDisk = false;
  bootInfected = false;
  dirVirusInfected = false;
  dirVirusSectorHeld = false;
  dirVirusActive = false;
  reservedUnits = units;
  freeBytes_ = totalBytes - UnitsBytes(units);
  currentDir.reset();
  DisposeTree(std::move(root));
  root = MakeRoot(this);
  currentDir = root;
  return true;
}

std::shared_ptr<SimDir> SimDisk::CurrentDirOf() {
  if (!currentDir) currentDir = root;
  return currentDir;
}

void SimDisk::SetLabel(std::string_view text) { label = std::string(text.substr(0, kLabelMax)); }

}  // namespace quorix::fsys
