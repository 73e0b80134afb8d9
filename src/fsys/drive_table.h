#pragma once

#include <array>

namespace quorix::fsys {

class SimDisk;

// The disks in drives A: and C:. Slot B is never used; any other letter (lower
// case included) is an invalid drive. The table does not own the disks.
class DriveTable {
 public:
  // A or C: the slot := disk. Any other letter is ignored.
  void InsertDisk(char letter, SimDisk* disk);
  void RemoveDisk(char letter);
  // The disk in slot A or C; none for any other letter.
  SimDisk* DiskIn(char letter) const;
  // 'A', 'C', or the character 0 when the disk is in no drive.
  char LetterOf(const SimDisk* disk) const;

 private:
  static int Slot(char letter);
  std::array<SimDisk*, 3> slots_{};
};

}  // namespace quorix::fsys
