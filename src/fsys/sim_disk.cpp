/*
 * Keeps a simulated disk's free space and infected-file count in step with its tree, moving each
 * by the exact difference instead of walking the tree again. Operations that can be refused test
 * first, so a refusal leaves the books as they were. A tree is dropped in two steps, DetachTree
 * and then the disposal of the lists, so that a directory still held elsewhere no longer points to
 * this disk. Format sets the free space afresh from the capacity, while WipeTree leaves it as it
 * was.
 */
#include "fsys/sim_disk.h"

#include <utility>

#include "fsys/messages.h"

namespace quorix::fsys {

namespace {
// Units of 256 bytes taken in 32 bits: 65535 units do not wrap.
std::int32_t UnitsBytes(std::uint16_t units) {
  // The largest product is 65535 * 256 = 16776960, well within 32 bits.
  return static_cast<std::int32_t>(units) * SimDisk::kUnitBytes;
}
}  // namespace

SimDisk::SimDisk(std::string_view label, std::int32_t totalBytes, SystemDisk system,
                 std::uint16_t reservedUnits, WriteProtection protection)
    : root(MakeRoot(this)),
      currentDir(root),
      label_(label.substr(0, kLabelMax)),
      totalBytes_(totalBytes),
      freeBytes_(totalBytes - UnitsBytes(reservedUnits)),
      reservedUnits_(reservedUnits),
      systemDisk_(system == SystemDisk::Yes),
      writeProtected_(protection == WriteProtection::On) {}

// Directories link to the disk by a plain pointer, so the tree must be detached while the disk
// still exists; one held elsewhere would otherwise keep a dangling link.
SimDisk::~SimDisk() {
  currentDir.reset();
  DisposeTree();
}

std::shared_ptr<SimDir> SimDisk::MakeRoot(SimDisk* disk) {
  return std::make_shared<SimDir>("", kRootStamp, 0, nullptr, disk);
}

void SimDisk::DisposeTree() {
  std::shared_ptr<SimDir> oldRoot = std::move(root);
  infectedFiles_ = 0;
  if (!oldRoot) return;
  // Whatever someone still holds of the old tree is no longer on this disk.
  DetachTree(*oldRoot);
  oldRoot->subdirs.RingDisposeAll();
  oldRoot->files.RingDisposeAll();
}

bool SimDisk::Charge(std::int32_t bytes) {
  if (!Fits(bytes)) return false;
  freeBytes_ -= bytes;
  return true;
}

bool SimDisk::ChargeArrival(const SimFile& file) {
  // Charged before the infection is counted, so a file that does not fit leaves the count alone.
  if (!Charge(file.TotalSize())) return false;
  if (file.Infected()) ++infectedFiles_;
  return true;
}

void SimDisk::CreditDeparture(const SimFile& file) {
  Credit(file.TotalSize());
  if (file.Infected()) --infectedFiles_;
}

bool SimDisk::InfectFile(SimFile& file, std::uint16_t growth) {
  if (file.Infected() || !Fits(growth)) return false;
  file.Infect(growth);
  freeBytes_ -= growth;
  ++infectedFiles_;
  return true;
}

void SimDisk::DisinfectFile(SimFile& file, Exactness exactness) {
  if (!file.Infected()) return;
  // The growth is read before Disinfect changes the file.
  freeBytes_ += file.Growth();
  file.Disinfect(exactness);
  --infectedFiles_;
}

bool SimDisk::ResizeFile(SimFile& file, std::int32_t newSize) {
  // Shrinking charges a negative number: from 1000 to 400 bytes charges -600, which raises the
  // free space by 600.
  if (!Charge(newSize - file.size)) return false;
  file.size = newSize;
  return true;
}

void SimDisk::InfectBoot() {
  if (writeProtected_) return;
  bootInfected_ = true;
  if (bootChecksumRecorded_) bootChangedByVirus_ = true;
}

void SimDisk::CureBoot() {
  // The mark flips rather than clears: a boot sector recorded while infected differs from its
  // record once cured.
  if (bootChecksumRecorded_) bootChangedByVirus_ = !bootChangedByVirus_;
  bootInfected_ = false;
}

void SimDisk::WriteSystemBootSector() {
  systemDisk_ = true;
  bootInfected_ = false;
  if (bootChecksumRecorded_) bootChangedBySys_ = true;
}

void SimDisk::RecordBootChecksum() {
  bootChecksumRecorded_ = true;
  bootChangedByVirus_ = false;
  bootChangedBySys_ = false;
}

void SimDisk::SetDirVirusInfected() {
  if (!writeProtected_) dirVirusInfected_ = true;
}

void SimDisk::ClearDirVirusInfected() {
  if (!writeProtected_) dirVirusInfected_ = false;
}

bool SimDisk::ToggleDirVirusSector(int n) {
  if (n == +1) {
    // The 256 bytes move from free to reserved, so capacity less reserved units still agrees with
    // the tree.
    if (dirVirusSectorHeld_ || !Charge(kUnitBytes)) return false;
    reservedUnits_ += 1;
    dirVirusSectorHeld_ = true;
    return true;
  }
  if (n == -1) {
    if (!dirVirusSectorHeld_) return false;
    reservedUnits_ -= 1;
    Credit(kUnitBytes);
    dirVirusSectorHeld_ = false;
    return true;
  }
  return false;
}

void SimDisk::CleanDisk(Exactness exactness) {
  bootInfected_ = false;
  dirVirusInfected_ = false;
  if (!root) return;
  ForEachFile(*root, [&](SimFile& file) { DisinfectFile(file, exactness); });
}

void SimDisk::DropAllChecksums() {
  if (root) ForEachFile(*root, [](SimFile& file) { file.DropChecksum(); });
}

bool SimDisk::Format(std::string_view newLabel, std::uint16_t units, std::string& lastError) {
  if (writeProtected_) {
    lastError = message::kWriteProtected;
    return false;
  }
  SetLabel(newLabel);
  systemDisk_ = false;
  bootInfected_ = false;
  dirVirusInfected_ = false;
  dirVirusSectorHeld_ = false;
  dirVirusActive_ = false;
  reservedUnits_ = units;
  freeBytes_ = totalBytes_ - UnitsBytes(units);
  lostBytes_ = 0;
  currentDir.reset();
  DisposeTree();
  root = MakeRoot(this);
  currentDir = root;
  return true;
}

void SimDisk::WipeTree() {
  if (!root) return;
  // Measured before the lists are emptied. A directory holding one file of 500 bytes in total adds
  // 1024 + 500 = 1524, and a later wipe adds to that.
  lostBytes_ += static_cast<std::int32_t>(ChargedBytes(*root));
  // The root stays: a running program in it keeps a directory on the disk.
  for (const auto& sub : root->subdirs) DetachTree(*sub);
  root->subdirs.RingDisposeAll();
  root->files.RingDisposeAll();
  infectedFiles_ = 0;
  currentDir = root;
}

std::shared_ptr<SimDir> SimDisk::CurrentDirOf() {
  if (!currentDir) currentDir = root;
  return currentDir;
}

// The copy is made before the assignment, so `text` may be a view of label_ itself.
void SimDisk::SetLabel(std::string_view text) { label_ = std::string(text.substr(0, kLabelMax)); }

}  // namespace quorix::fsys
