#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/ring_list.h"
#include "fsys/path_memo.h"
#include "fsys/sim_dir.h"
#include "fsys/sim_file.h"

namespace quorix::fsys {

enum class SystemDisk : bool { No, Yes };
enum class WriteProtection : bool { Off, On };

// One disk: capacity, free space, boot-sector and directory-virus marks,
// write protection and a tree of directories. A disk owns its root and its
// marks: they are read here and changed only by the operations below, each
// named for what it does. Free space is never recomputed from the tree: only
// the operations of the file system change it, each by exactly what it adds
// or removes (files created and deleted, directories made and removed,
// infections, cures, self-checks, resized files, the directory virus's
// sector, a format). In the same way the disk counts its infected files, so
// that "is anything on it infected" needs no walk. CheckFreeSpace
// (free_space_check.h) says whether both still add up.
class SimDisk : public base::RingNode {
 public:
  static constexpr std::int32_t kHardDiskBytes = 20971520;
  static constexpr std::int32_t kFloppyBytes = 362496;
  static constexpr std::int32_t kUnitBytes = 256;
  static constexpr std::size_t kLabelMax = 255;

  // The root (empty name, stamped 1978-01-01 12:00:00) is not charged.
  SimDisk(std::string_view label, std::int32_t totalBytes, SystemDisk system, std::uint16_t reservedUnits,
          WriteProtection protection);
  ~SimDisk() override;
  SimDisk(const SimDisk&) = delete;
  SimDisk& operator=(const SimDisk&) = delete;

  std::shared_ptr<SimDir> root;
  std::shared_ptr<SimDir> currentDir;  // none means the root
  // How many times a directory has left the tree (its disk link cut).
  std::uint64_t treeCuts = 0;
  PathMemo promptPath;  // the path the prompt named last

  // --- The disk and its space ---------------------------------------------
  const std::string& Label() const { return label_; }
  void SetLabel(std::string_view text);
  std::int32_t TotalBytes() const { return totalBytes_; }
  // 256-byte units taken outside any file.
  std::uint16_t ReservedUnits() const { return reservedUnits_; }
  std::int32_t FreeBytes() const { return freeBytes_; }
  // What may be charged: bytes not more than the free space. A virus is
  // planted on a file only when its growth fits so.
  bool Fits(std::int32_t bytes) const { return bytes <= freeBytes_; }
  // What an attack asks before it infects: the growth leaves at least one
  // byte free. An attack stops when its growth is not less than the free space.
  bool FitsWithSpaceLeft(std::int32_t bytes) const { return bytes < freeBytes_; }
  bool IsSystemDisk() const { return systemDisk_; }

  // --- Write protection (the tab or window of the floppy) -----------------
  bool WriteProtected() const { return writeProtected_; }
  void SetWriteProtection(WriteProtection protection) { writeProtected_ = protection == WriteProtection::On; }
  void ToggleWriteProtection() { writeProtected_ = !writeProtected_; }

  // --- The boot sector ----------------------------------------------------
  // On the hard disk a boot infection also stands for the partition table.
  bool BootInfected() const { return bootInfected_; }
  // A boot virus writes itself into the boot sector; a recorded boot
  // checksum sees the change. Write-protected: nothing happens.
  void InfectBoot();
  // A cleaner writes the original boot sector back: a recorded boot
  // checksum sees that change too (two in turn cancel out).
  void CureBoot();
  // SYS writes a new boot sector: the disk boots, a boot virus is gone, and
  // a recorded boot checksum sees the change.
  void WriteSystemBootSector();
  // The checksum tool's record of the boot sector, and what changed it since.
  bool BootChecksumRecorded() const { return bootChecksumRecorded_; }
  bool BootChangedByVirus() const { return bootChangedByVirus_; }
  bool BootChangedBySys() const { return bootChangedBySys_; }
  bool BootChecksumChanged() const {
    return bootChecksumRecorded_ && (bootChangedByVirus_ || bootChangedBySys_);
  }
  void RecordBootChecksum();
  void DropBootChecksum() { bootChecksumRecorded_ = false; }

  // --- The directory virus ------------------------------------------------
  // It sits in a sector of this disk.
  bool DirVirusInfected() const { return dirVirusInfected_; }
  // Its sector is taken from the free space.
  bool DirVirusSectorHeld() const { return dirVirusSectorHeld_; }
  // The directory entries point to it.
  bool DirVirusActive() const { return dirVirusActive_; }
  // Write-protected: nothing happens.
  void SetDirVirusInfected();
  void ClearDirVirusInfected();
  // +1 takes the directory virus's sector (needs 256 free bytes), -1 gives it
  // back. False, with nothing changed, when that is not possible.
  bool ToggleDirVirusSector(int n);
  void LinkEntriesToDirVirus() { dirVirusActive_ = true; }
  void UnlinkEntriesFromDirVirus() { dirVirusActive_ = false; }

  // --- The files' infections ----------------------------------------------
  // The infection of a file of this disk, its growth charged to the free
  // space. False, with nothing changed, when the file is infected already or
  // the growth does not fit.
  bool InfectFile(SimFile& file, std::uint16_t growth);
  // The cure of a file of this disk: its growth goes back to the free space.
  void DisinfectFile(SimFile& file, Exactness exactness);
  // How many files of the tree are infected.
  std::size_t InfectedFileCount() const { return infectedFiles_; }
  // The boot sector, the directory virus's sector or any file infected.
  bool DiskInfected() const { return bootInfected_ || dirVirusInfected_ || infectedFiles_ != 0; }
  // Boot and directory-virus marks cleared; every infected file cured and its
  // growth given back to the free space.
  void CleanDisk(Exactness exactness);

  // A file of this disk takes its new own length, the difference charged or
  // credited. False, with nothing changed, when the growth does not fit.
  bool ResizeFile(SimFile& file, std::int32_t newSize);
  void DropAllChecksums();

  // The whole tree is destroyed and an empty root made current; the boot
  // checksum marks stay. Write-protected: "Disk is write protected", false.
  bool Format(std::string_view newLabel, std::uint16_t units, std::string& lastError);
  // A virus's damage: every directory and file of the tree is destroyed and
  // the root made current, but the space they took is not given back: it is
  // lost until a format.
  void WipeTree();
  // Bytes a wipe left taken by nothing.
  std::int32_t LostBytes() const { return lostBytes_; }

  // Never none: an unset current directory is the root.
  std::shared_ptr<SimDir> CurrentDirOf();
  void SetCurrentDir(std::shared_ptr<SimDir> dir) { currentDir = std::move(dir); }

 private:
  // Creating and deleting (FileSystem) and the self-check (SimFile) charge
  // and credit through these.
  friend class FileSystem;
  friend class SimFile;
  // A laboratory read back from a file sets the free space it states.
  friend class DiskRestore;
  // False, with nothing charged, when the bytes do not fit.
  bool Charge(std::int32_t bytes);
  void Credit(std::int32_t bytes) { freeBytes_ += bytes; }
  // A file arrives in the tree: its total size charged (false, with nothing
  // changed, when it does not fit) and its infection counted.
  bool ChargeArrival(const SimFile& file);
  // A file leaves the tree: its total size credited, its infection no longer counted.
  void CreditDeparture(const SimFile& file);

  std::string label_;
  std::int32_t totalBytes_ = 0;
  std::int32_t freeBytes_ = 0;
  std::int32_t lostBytes_ = 0;
  std::uint16_t reservedUnits_ = 0;
  std::size_t infectedFiles_ = 0;
  bool systemDisk_ = false;
  bool writeProtected_ = false;
  bool bootInfected_ = false;
  bool bootChecksumRecorded_ = false;
  bool bootChangedByVirus_ = false;
  bool bootChangedBySys_ = false;
  bool dirVirusInfected_ = false;
  bool dirVirusSectorHeld_ = false;
  bool dirVirusActive_ = false;

  static std::shared_ptr<SimDir> MakeRoot(SimDisk* disk);
  // Detaches the tree and lets go of everything in it that nobody else
  // holds; the disk no longer counts an infected file.
  void DisposeTree();
};

}  // namespace quorix::fsys
