#pragma once

#include <cstdint>
#include <string_view>

namespace quorix {
class Lab;
}
namespace quorix::fsys {
class SimDir;
class SimFile;
}  // namespace quorix::fsys

namespace quorix::virus {

// The virus engine as the DOS and the tools meet it: the residency state and
// the moments at which a planted virus acts. While no virus is planted and
// none is resident, every hook does nothing.
class Engine {
 public:
  explicit Engine(Lab& lab) : lab_(lab) {}

  // VirusResident: the active virus is in memory as a resident program.
  bool virusResident = false;
  // CommandInterpreterInfected: the COMMAND.COM the last boot loaded is infected.
  bool commandInterpreterInfected = false;
  // LastAccessedDrive: the drive DOS last worked on.
  char lastAccessedDrive = 'C';
  // TraceMode and the place of its message box.
  bool traceMode = true;
  int traceBoxX = 310;
  int traceBoxY = 207;

  // About ActiveVirus, the planted virus (none until one is planted).
  bool HasActiveVirus() const { return false; }
  // Its catalogue name (22 characters, trailing blanks included); empty for none.
  std::string_view ActiveName() const { return {}; }
  bool ActiveIsDirectoryInfector() const { return false; }
  std::int32_t ActiveSizeIncrease() const { return 0; }
  bool ActiveOverwrites() const { return false; }
  // About CurrentVirus, the virus chosen in the catalogue: whether it disturbs
  // running programs (RuntimeDamage).
  bool CurrentHasRuntimeDamage() const { return false; }

  // An infected program starts (directory and "program") or an infected boot
  // sector boots (no directory and "Boot sector").
  void VirusBecomesActive(fsys::SimDir* directory, std::string_view what);
  // A resident virus or an infected command interpreter strikes before a command.
  void ResidentVirusActivation();
  // A resident directory virus meets a directory.
  void DirectoryVirusAttack(fsys::SimDir* directory);
  // Cold boot and switching off clear the virus from memory.
  void VirusRemovedFromMemory();
  // The size DIR shows: a resident stealth virus hides the growth.
  std::int32_t VisibleFileSize(const fsys::SimFile& file) const;

 private:
  [[maybe_unused]] Lab& lab_;
};

}  // namespace quorix::virus
