// Planting, and the attacks on boot sectors and program files.
#include <string>

#include "base/notifications.h"
#include "fsys/file_system.h"
#include "fsys/messages.h"
#include "fsys/sim_disk.h"
#include "fsys/sim_file.h"
#include "virus/catalogue.h"
#include "virus/engine.h"
#include "virus/pick_random_file.h"

namespace quorix::virus {
namespace {

std::string InDrive(char letter) { return std::string("in ") + letter + ":"; }

}  // namespace

void Engine::PlantVirus(const VirusEntry& virus, fsys::SimDisk& disk, fsys::SimFile* file) {
  // Only an entry of the lab's own catalogue can become the active virus.
  if (!catalogue_.Contains(&virus)) return;
  catalogue_.SetActiveVirus(&virus);
  infectionGrowth_ = GrowthFor(virus.sizeIncrease);
  activationCount_ = 0;

  if (virus.IsBootVirus()) disk.InfectBoot();
  const bool infectsFiles = virus.IsProgramVirus() || virus.IsDirectoryVirus();
  // A write-protected disk takes no infection, as its boot sector does not.
  if (infectsFiles && file != nullptr && !disk.WriteProtected() && disk.Fits(infectionGrowth_)) {
    // A directory virus leaves the file as it is; it lives in its sector.
    const std::uint16_t growth = virus.IsDirectoryVirus() ? 0 : static_cast<std::uint16_t>(infectionGrowth_);
    disk.InfectFile(*file, growth);
  }
  machine_.notify.Changed(Notice::Disk(disk));
  machine_.notify.Changed(Notice::Infection());
}

bool Engine::ProgramRunsAsVirus(fsys::SimDir& directory, const fsys::SimFile& file) {
  if (virusResident_ || !file.Infected() || !ActiveIsDirectoryInfector()) return false;
  if (file.TotalSize() != Active()->sizeIncrease) return false;
  VirusBecomesActive(&directory, "program");
  return true;
}

void Engine::ProgramStarted(fsys::SimDir& directory, const fsys::SimFile& file) {
  if (file.Infected()) VirusBecomesActive(&directory, "program");
}

void Engine::BootSectorRead(const fsys::SimDisk& disk) {
  if (disk.BootInfected()) VirusBecomesActive(nullptr, "Boot sector");
}

bool Engine::BootSectorAttack(fsys::SimDisk* disk, std::string_view what) {
  if (disk == nullptr) return false;
  auto& fs = machine_.fs;
  fs.DriveAccess(disk);
  fs.AccessDelay(disk);
  if (disk->BootInfected()) {
    TraceMessage("", std::string(what) + " is already infected", "");
    return false;
  }
  if (disk->WriteProtected()) {
    TraceMessage("", fsys::message::kThisDiskWriteProtected, "");
    return false;
  }
  if (fs.GuardCheck(fsys::WriteKind::WriteSector, InDrive(fs.LetterOf(disk)))) return false;
  fs.DriveAccess(disk);
  disk->InfectBoot();
  TraceMessage("", "Infecting " + std::string(what), "");
  machine_.notify.Changed(Notice::Disk(*disk));
  machine_.notify.Changed(Notice::Infection());
  return true;
}

void Engine::BootInfectionAttack() {
  auto& drives = machine_.fs.drives;
  bool infected = false;
  if (ActiveHas(VirusFeature::FloppyBootInfector)) {
    TraceMessage("", "Infection attack Boot sector", "drive A");
    infected = BootSectorAttack(drives.DiskIn('A'), "Disk");
  }
  if (infected) return;
  const bool hardDiskBoot = ActiveHas(VirusFeature::HardDiskBootInfector);
  const bool partitionTable = ActiveHas(VirusFeature::PartitionTableInfector);
  if (!hardDiskBoot && !partitionTable) return;
  if (hardDiskBoot) TraceMessage("", "Infection attack Boot sector", "drive C");
  if (partitionTable) TraceMessage("", "Infection attack Partition table", "drive C");
  BootSectorAttack(drives.DiskIn('C'), "Hard disk");
}

// The COMMAND.COM in the disk's root; a refused write ends the whole attack.
Engine::Step Engine::InfectCommandInterpreter(fsys::SimDisk& disk, char letter) {
  std::shared_ptr<fsys::SimFile> command;
  const fsys::FileName83 name = fsys::FileName83::Make("COMMAND", "COM");
  for (const auto& file : disk.root->files)
    if (fsys::MatchName(file->name, name)) {
      command = file;
      break;
    }
  if (!command || command->Infected()) return Step::Nothing;
  const std::string target = std::string(1, letter) + ":\\COMMAND.COM";
  if (WatchGuardResident()) TraceMessage("", "Infection attack " + target, "");
  auto& fs = machine_.fs;
  if (fs.GuardCheck(fsys::WriteKind::WriteFile, target)) return Step::Refused;
  // Charged before the box waits: whatever the user does meanwhile meets a
  // disk whose free space adds up.
  if (!disk.InfectFile(*command, static_cast<std::uint16_t>(infectionGrowth_))) return Step::Nothing;
  TraceMessage("", "Infecting COMMAND.COM", "");
  fs.DriveAccess(&disk);
  machine_.notify.Changed(Notice::Disk(disk));
  machine_.notify.Changed(Notice::Infection());
  return Step::Infected;
}

bool Engine::ProgramVirusAttack(fsys::SimDisk* disk) {
  if (disk == nullptr || !disk->root) return false;
  auto& fs = machine_.fs;
  fs.DriveAccess(disk);
  fs.AccessDelay(disk);
  if (disk->WriteProtected() || !disk->FitsWithSpaceLeft(infectionGrowth_)) return false;
  const char letter = fs.LetterOf(disk);

  bool infected = false;
  if (ActiveHas(VirusFeature::CommandComInfector) && !ActiveHas(VirusFeature::ComInfector)) {
    const Step step = InfectCommandInterpreter(*disk, letter);
    if (step == Step::Refused) return false;
    infected = step == Step::Infected;
  }

  const auto kinds = InfectedKinds();
  if (kinds.empty()) return infected;
  // A virus of both kinds takes one of them at random.
  const std::size_t kind = kinds.size() == 1 ? 0 : machine_.platform.Random(2);
  const std::string pattern = "*." + std::string(kinds[kind]);
  // COMMAND.COM may have taken the room the program needs: the space must
  // hold this infection too, or the disk would be charged past empty.
  if (!disk->FitsWithSpaceLeft(infectionGrowth_)) return infected;
  const auto victim = PickRandomFile(machine_.platform, *disk, pattern, true);
  if (!victim) return infected;
  const std::string path = VictimPath(letter, *victim->directory, *victim->file);
  if (WatchGuardResident()) TraceMessage("", "Infection attack " + path, "");
  if (fs.GuardCheck(fsys::WriteKind::WriteFile, path)) return infected;
  disk->InfectFile(*victim->file, static_cast<std::uint16_t>(infectionGrowth_));
  TraceMessage("", "Infecting " + path, "");
  fs.DriveAccess(disk);
  machine_.notify.Changed(Notice::Disk(*disk));
  machine_.notify.Changed(Notice::Infection());
  return true;
}

// Drive C is tried only when nothing was infected on A, which includes the case of a refused write
// to COMMAND.COM there.
void Engine::ProgramInfectionAttack() {
  auto& drives = machine_.fs.drives;
  TraceMessage("", "Infection attack program virus", "drive A");
  if (ProgramVirusAttack(drives.DiskIn('A'))) return;
  TraceMessage("", "Infection attack program virus", "drive C");
  ProgramVirusAttack(drives.DiskIn('C'));
}

}  // namespace quorix::virus
