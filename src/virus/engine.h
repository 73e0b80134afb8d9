#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "machine/machine.h"
#include "virus/desk.h"
#include "virus/moments.h"
#include "virus/observation.h"
#include "virus/virus_entry.h"

namespace quorix::fsys {
class SimDir;
class SimDisk;
class SimFile;
}  // namespace quorix::fsys

namespace quorix::virus {

class Catalogue;

// What every fifth activation may release.
enum class DamageKind : std::uint8_t {
  HardDisk,        // wiped on a black day, else a data-file virus deletes one file
  AnnoyingOutput,  // the sneeze
  AnnoyingInput,   // the cake request
};

// What the engine keeps of a planting besides the catalogue's active virus:
// a laboratory saved to a file keeps these, and reading it back restores them.
struct EngineCounters {
  std::int16_t infectionGrowth = 0;
  int activationCount = 0;  // 0 to 5 (5 while an infection step of the fifth waits for the user)
  bool virusResident = false;
  bool commandInterpreterInfected = false;
  char lastAccessedDrive = 'C';  // 'A' or 'C'

  friend bool operator==(const EngineCounters&, const EngineCounters&) = default;
};

// The virus engine. Each caller meets it through one face: the DOS through
// its moments, the tools and the windows through its observation, the shell
// through its desk. Its state is private; the virus it works with is the
// catalogue's active virus, the one planted last.
class Engine final : public Moments, public Observation, public Desk {
 public:
  Engine(const Machine& machine, Catalogue& catalogue) : machine_(machine), catalogue_(catalogue) {}

  // --- Moments -------------------------------------------------------------
  void BeforeCommandLine() override;
  void AfterUnknownCommand() override;
  void DirectoryTouched(fsys::SimDir* directory) override;
  void DriveAccessed(char letter) override { lastAccessedDrive_ = letter; }
  bool ProgramRunsAsVirus(fsys::SimDir& directory, const fsys::SimFile& file) override;
  void ProgramStarted(fsys::SimDir& directory, const fsys::SimFile& file) override;
  bool ProgramIsOverwritten(const fsys::SimFile& file) const override;
  bool DisturbsPrograms() const override;
  void ColdBoot() override { VirusRemovedFromMemory(); }
  void SwitchedOff() override { VirusRemovedFromMemory(); }
  void MemoryReset() override;
  void BootSectorRead(const fsys::SimDisk& disk) override;
  void InterpreterStarted(fsys::SimDir& root, const fsys::SimFile& command) override;
  bool InterpreterInfected() const override { return commandInterpreterInfected_; }
  std::int32_t VisibleFileSize(const fsys::SimFile& file) const override;
  std::shared_ptr<fsys::SimFile> CopyOf(const fsys::SimFile& source) const override;

  // --- Observation ---------------------------------------------------------
  const VirusEntry* ActiveVirus() const override { return Active(); }
  bool ActiveIsUserVirus() const override;
  std::string_view ActiveName() const override;
  bool InMemory() const override { return virusResident_ || commandInterpreterInfected_; }
  bool Hides(Place place) const override;
  bool InfectsKindOf(const fsys::SimFile& file) const override;

  // --- Desk ----------------------------------------------------------------
  void PlantVirus(const VirusEntry& virus, fsys::SimDisk& disk, fsys::SimFile* file) override;
  const VirusEntry* ChooseVirus(std::string_view name) override;
  void RemoveVirusEverywhere() override;

  // --- The engine's own state and steps, as its tests and the lab see them --
  bool HasActiveVirus() const;
  bool IsResident() const { return virusResident_; }
  char LastAccessedDrive() const { return lastAccessedDrive_; }
  // The active virus tries to stay in main memory as a resident program
  // (the watch guard may refuse); nothing without an active virus.
  void GoResident();
  // What every infection of this planting adds to a program.
  std::int16_t InfectionGrowth() const { return infectionGrowth_; }
  // Activations since the planting, counted up to 5 and then from 0 again.
  int ActivationCount() const { return activationCount_; }
  // The growth of an infection for a catalogue size increase.
  std::int16_t GrowthFor(std::int16_t sizeIncrease);
  // What a fifth activation releases; a value outside the kinds does nothing.
  void Damage(DamageKind kind);
  EngineCounters Counters() const;
  void RestoreCounters(const EngineCounters& counters);

 private:
  // The box that explains a step while Trace Mode is on.
  void TraceMessage(std::string_view line1, std::string_view line2, std::string_view line3);
  const VirusEntry* Active() const;
  bool ActiveHas(VirusFeature feature) const;
  bool ActiveHas(VirusDamage damage) const;
  bool ActiveIsDirectoryInfector() const { return ActiveHas(VirusFeature::DirectoryInfector); }
  bool WatchGuardResident() const;
  // The extensions of the programs the active virus infects: "COM", "EXE",
  // both in that order, or none.
  std::span<const std::string_view> InfectedKinds() const;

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
