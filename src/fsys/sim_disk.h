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

// One disk: capacity, free space, boot-sector marks and a tree of directories.
// A disk owns its root. Free space is never recomputed from the tree: it is
// the disk's own, and only the operations of the file system change it, each
// by exactly what it adds or removes (files created and deleted, directories
// made and removed, infections, cures, self-checks, resized files, the
// directory virus's sector, a format). CheckFreeSpace (free_space_check.h)
// says whether it still adds up.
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

  std::string label;
  std::int32_t totalBytes = 0;
  bool systemDisk = false;
  bool bootInfected = false;        // on the hard disk this also stands for the partition table
  bool dirVirusInfected = false;    // a directory virus sits in a sector of this disk
  std::uint16_t reservedUnits = 0;  // 256-byte units taken outside any file
  bool dirVirusSectorHeld = false;  // the directory virus's sector is taken from the free space
  bool dirVirusActive = false;      // the directory entries point to the directory virus
  bool writeProtected = false;
  std::shared_ptr<SimDir> root;
  std::shared_ptr<SimDir> currentDir;  // none means the root
  // How many times a directory has left the tree (its disk link cut).
  std::uint64_t treeCuts = 0;
  PathMemo promptPath;  // the path the prompt named last
  bool bootChecksumRecorded = false;
  bool bootChangedByVirus = false;
  bool bootChangedBySys = false;

  std::int32_t FreeBytes() const { return freeBytes_; }

  // The infection of a file of this disk, its growth charged to the free
  // space. False, with nothing changed, when the file is infected already or
  // the growth does not fit.
  bool InfectFile(SimFile& file, std::uint16_t growth);
  // The cure of a file of this disk: its growth goes back to the free space.
  void DisinfectFile(SimFile& file, Exactness exactness);
  // A file of this disk takes its new own length, the difference charged or
  // credited. False, with nothing changed, when the growth does not fit.
  bool ResizeFile(SimFile& file, std::int32_t newSize);

  // Write-protected: nothing happens.
  void InfectBoot();
  void SetDirVirusInfected();
  void ClearDirVirusInfected();

  // +1 takes the directory virus's sector (needs 256 free bytes), -1 gives it
  // back. False, with nothing changed, when that is not possible.
  bool ToggleDirVirusSector(int n);

  bool DiskInfected() const;
  // Boot and directory-virus marks cleared; every infected file cured and its
  // growth given back to the free space.
  void CleanDisk(Exactness exactness);
  void DropAllChecksums();

  // The whole tree is destroyed and an empty root made current; the boot
  // checksum marks stay. Write-protected: "Disk is write protected", false.
  bool Format(std::string_view newLabel, std::uint16_t units, std::string& lastError);

  // Never none: an unset current directory is the root.
  std::shared_ptr<SimDir> CurrentDirOf();
  void SetCurrentDir(std::shared_ptr<SimDir> dir) { currentDir = std::move(dir); }
  void SetLabel(std::string_view text);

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

  std::int32_t freeBytes_ = 0;

  static std::shared_ptr<SimDir> MakeRoot(SimDisk* disk);
  // Detaches the tree and lets go of everything in it that nobody else holds.
  static void DisposeTree(std::shared_ptr<SimDir> oldRoot);
};

}  // namespace quorix::fsys
