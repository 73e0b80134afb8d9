#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "machine/machine.h"

namespace quorix::fsys {
class SimDir;
class SimDisk;
class SimFile;
}  // namespace quorix::fsys

namespace quorix::virus {

// The virus engine as the DOS meets it. The DOS tells it of each moment at
// which a virus could act, always; the engine alone decides whether the
// planted virus does. While no virus is planted and none is resident, every
// moment passes without effect.
class Engine {
 public:
  explicit Engine(const Machine& machine) : machine_(machine) {}

  // --- Moments of a command line -------------------------------------------
  // Before a non-empty command line is interpreted: a resident virus or an
  // infected command interpreter strikes (a directory virus waits for a
  // directory or an unknown command instead).
  void BeforeCommandLine();
  // The command word named no internal command and no program.
  void AfterUnknownCommand();
  // The DOS resolved a directory to work on (none when the path led nowhere).
  void DirectoryTouched(fsys::SimDir* directory);
  // The DOS worked on this drive ('A' or 'C'); the virus attacks it next.
  void DriveAccessed(char letter) { lastAccessedDrive_ = letter; }
  char LastAccessedDrive() const { return lastAccessedDrive_; }

  // --- Moments of a program run --------------------------------------------
  // Before the program is loaded: true when the file is the bare directory
  // virus, which has then run instead of the program.
  bool ProgramRunsAsVirus(fsys::SimDir& directory, const fsys::SimFile& file);
  // The program is loaded: an infected one lets its virus act first.
  void ProgramStarted(fsys::SimDir& directory, const fsys::SimFile& file);
  // The virus has replaced the program's own code.
  bool ProgramIsOverwritten(const fsys::SimFile& file) const;
  // A resident virus of a kind that disturbs running programs.
  bool DisturbsPrograms() const;

  // --- Moments of booting --------------------------------------------------
  // Cold boot and switching off clear the virus from memory.
  void ColdBoot() { RemoveFromMemory(); }
  void SwitchedOff() { RemoveFromMemory(); }
  // Main memory was just reset by a warm boot: a resident virus survives it.
  void MemoryReset();
  // The boot reads the disk's boot sector.
  void BootSectorRead(const fsys::SimDisk& disk);
  // The boot starts the COMMAND.COM found in the boot disk's root.
  void InterpreterStarted(fsys::SimDir& root, const fsys::SimFile& command);
  // The COMMAND.COM the last boot loaded is infected.
  bool InterpreterInfected() const { return commandInterpreterInfected_; }

  // --- What the DOS shows and copies ---------------------------------------
  // The size DIR shows: a resident stealth virus hides the growth.
  std::int32_t VisibleFileSize(const fsys::SimFile& file) const;
  // The copy COPY makes: without the resident virus to hide it, a copy of a
  // file that a directory virus claims is the virus itself.
  std::shared_ptr<fsys::SimFile> CopyOf(const fsys::SimFile& source) const;

  // --- About the planted virus ---------------------------------------------
  bool HasActiveVirus() const { return false; }
  bool IsResident() const { return virusResident_; }
  // The active virus stays in main memory as a resident program.
  void GoResident();
  // The name it stays resident under (22 characters, trailing blanks
  // included); empty for none.
  std::string_view ActiveName() const { return {}; }

 private:
  bool ActiveIsDirectoryInfector() const { return false; }
  std::int32_t ActiveSizeIncrease() const { return 0; }
  bool ActiveOverwrites() const { return false; }
  bool CurrentHasRuntimeDamage() const { return false; }
  // An infected program starts (directory and "program") or an infected boot
  // sector boots (no directory and "Boot sector").
  void VirusBecomesActive(fsys::SimDir* directory, std::string_view what);
  void ResidentVirusActivation();
  void DirectoryVirusAttack(fsys::SimDir* directory);
  void RemoveFromMemory();

  [[maybe_unused]] Machine machine_;
  bool virusResident_ = false;               // the active virus is in memory
  bool commandInterpreterInfected_ = false;  // the COMMAND.COM the last boot loaded is infected
  char lastAccessedDrive_ = 'C';             // the drive the DOS worked on last
};

}  // namespace quorix::virus
