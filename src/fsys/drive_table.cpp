/*
 * Keeps the disks by drive letter. Slot decides which letters are valid, and its -1 makes
 * inserting do nothing and looking up find none.
 */
#include "fsys/drive_table.h"

namespace quorix::fsys {

int DriveTable::Slot(char letter) {
  switch (letter) {
    case 'A':
      return 0;
    case 'C':
      return 2;
    default:
      return -1;  // B is never filled
  }
}

void DriveTable::InsertDisk(char letter, SimDisk* disk) {
  if (int slot = Slot(letter); slot >= 0) slots_[static_cast<std::size_t>(slot)] = disk;
}

void DriveTable::RemoveDisk(char letter) { InsertDisk(letter, nullptr); }

SimDisk* DriveTable::DiskIn(char letter) const {
  const int slot = Slot(letter);
  return slot < 0 ? nullptr : slots_[static_cast<std::size_t>(slot)];
}

char DriveTable::LetterOf(const SimDisk* disk) const {
  if (disk == nullptr) return 0;
  // These indexes must agree with Slot; a disk entered in both drives is reported as A.
  if (slots_[0] == disk) return 'A';
  if (slots_[2] == disk) return 'C';
  return 0;
}

}  // namespace quorix::fsys
