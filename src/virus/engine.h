#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "machine/machine.h"
#include "virus/virus_entry.h"

namespace quorix::fsys {
class SimDir;
class SimDisk;
class SimFile;
}  // namespace quorix::fsys

namespace quorix::virus {

class Catalogue;

// The virus engine as the DOS meets it. The DOS tells it of each moment at
// which a virus could act, always; the engine alone decides whether the
// planted virus does. While no virus is planted and none is resident, every
// moment passes without effect. The virus it works with is the catalogue's
// active virus, the one planted last.
class Engine {
 public:
  Engine(const Machine& machine, Catalogue& catalogue) : machine_(machine), catalogue_(catalogue) {}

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
  void ColdBoot() { VirusRemovedFromMemory(); }
  void SwitchedOff() { VirusRemovedFromMemory(); }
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

  // --- The user's doing ----------------------------------------------------
  // The virus dropped on a disk (floppy 1 to 5, 0 for the hard disk) and the
  // victim picked there: the boot sector (no file) or a program.
  void PlantVirus(const VirusEntry& virus, int diskNumber, fsys::SimDisk& disk, fsys::SimFile* file);
  // The name chosen in the Virus menu (empty: nothing chosen). Another virus
  // than the current one first leaves memory and every disk. Returns the
  // current virus, whose scan code the desktop shows; none for no choice.
  const VirusEntry* ChooseVirus(std::string_view name);
  // Every disk cleaned and the virus out of memory.
  void RemoveVirusEverywhere();

  // --- About the planted virus ---------------------------------------------
  bool HasActiveVirus() const;
  // The planted virus as the catalogue holds it; none before the first planting.
  const VirusEntry* ActiveVirus() const { return Active(); }
  // The planted virus is the user-defined "UVO", which no tool knows.
  bool ActiveIsUserVirus() const;
  bool IsResident() const { return virusResident_; }
  // The active virus tries to stay in main memory as a resident program
  // (the watch guard may refuse); nothing without an active virus.
  void GoResident();
  // The name it stays resident under, exactly as in the catalogue (trailing
  // blanks included); empty for none.
  std::string_view ActiveName() const;
  // What every infection of this planting adds to a program.
  std::int16_t InfectionGrowth() const { return infectionGrowth_; }
  // Activations since the planting, counted up to 5 and then from 0 again.
  int ActivationCount() const { return activationCount_; }

  // The box that explains a step while Trace Mode is on.
  void TraceMessage(std::string_view line1, std::string_view line2, std::string_view line3);
  // The growth of an infection for a catalogue size increase.
  std::int16_t GrowthFor(std::int16_t sizeIncrease);
  // What every fifth activation releases: kind 0 the hard disk (wiped on a
  // black day, else a data-file virus deletes one file), 1 the sneeze, 2 the
  // cake request; any other kind does nothing.
  void Damage(int kind);

 private:
  const VirusEntry* Active() const;
  bool ActiveHas(VirusFeature feature) const;
  bool ActiveHas(VirusDamage damage) const;
  bool ActiveIsDirectoryInfector() const { return ActiveHas(VirusFeature::DirectoryInfector); }
  bool WatchGuardResident() const;
  // "Hard disk" or "Disk" for the Info window, after the disk changed.
  void RefreshDisk(const fsys::SimDisk& disk);

  // residency.cpp: an infected program starts (directory and "program") or
  // an infected boot sector boots (no directory and "Boot sector").
  void VirusBecomesActive(fsys::SimDir* directory, std::string_view what);
  void VirusActive(fsys::SimDir* directory);
  void InfectionStep(fsys::SimDir* directory);
  void DirectoryVirusStep(fsys::SimDir* directory);
  void ResidentVirusActivation();
  void VirusRemovedFromMemory();

  // infection.cpp and directory_attack.cpp
  bool BootSectorAttack(fsys::SimDisk* disk, std::string_view what);
  bool ProgramVirusAttack(fsys::SimDisk* disk);
  enum class Step : std::uint8_t { Nothing, Infected, Refused };
  Step InfectCommandInterpreter(fsys::SimDisk& disk, char letter);
  void BootInfectionAttack();
  void ProgramInfectionAttack();
  void DirectoryVirusAttack(fsys::SimDir* directory);
  bool TakeDirectorySector(fsys::SimDisk& disk, char letter);

  void HardDiskDamage();
  void WipeHardDisk();
  void DeleteRandomFile();
  void AnnoyingOutput();
  void AnnoyingInput();
  void HardDiskFlicker(int n);

  Machine machine_;
  Catalogue& catalogue_;
  std::int16_t infectionGrowth_ = 0;         // fixed at each planting
  int activationCount_ = 0;                  // up to 5, then a damage
  bool virusResident_ = false;               // the active virus is in memory
  bool commandInterpreterInfected_ = false;  // the COMMAND.COM the last boot loaded is infected
  char lastAccessedDrive_ = 'C';             // the drive the DOS worked on last
};

}  // namespace quorix::virus
