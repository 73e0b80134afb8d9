#pragma once

#include <string_view>

namespace quorix::fsys {
class SimDisk;
class SimFile;
}  // namespace quorix::fsys

namespace quorix::virus {

struct VirusEntry;

// The virus engine as the user's desk works it: choosing the virus in the
// Virus menu, planting it on a disk, removing it everywhere.
class Desk {
 public:
  // The virus dropped on a disk and the victim picked there: the boot sector
  // (no file) or a program.
  virtual void PlantVirus(const VirusEntry& virus, fsys::SimDisk& disk, fsys::SimFile* file) = 0;
  // The name chosen in the Virus menu (empty: nothing chosen). Another virus
  // than the current one first leaves memory and every disk. Returns the
  // current virus, whose scan code the desktop shows; none for no choice.
  virtual const VirusEntry* ChooseVirus(std::string_view name) = 0;
  // Every disk cleaned and the virus out of memory.
  virtual void RemoveVirusEverywhere() = 0;

 protected:
  ~Desk() = default;
};

}  // namespace quorix::virus
