// When a planted virus becomes active, stays resident and strikes again.
#include <string>

#include "base/notifications.h"
#include "base/run_flags.h"
#include "fsys/file_name.h"
#include "fsys/file_system.h"
#include "fsys/sim_dir.h"
#include "fsys/sim_file.h"
#include "memory/memory.h"
#include "platform/platform.h"
#include "virus/engine.h"

namespace quorix::virus {
namespace {

// VirusActive returns after infecting on calls 1 to 4; the fifth sets the count back to 0 and goes
// on to damage.
constexpr int kActivationsPerDamage = 5;

}  // namespace

void Engine::BeforeCommandLine() {
  if (InMemory() && !ActiveIsDirectoryInfector()) {
    ResidentVirusActivation();
  }
}

// An infected COMMAND.COM in memory is not enough here, unlike in DirectoryTouched: the virus
// itself must be resident.
void Engine::AfterUnknownCommand() {
  if (virusResident_ && ActiveIsDirectoryInfector()) ResidentVirusActivation();
}

// Attacks directly instead of through VirusActive, so touching directories does not move the count
// towards damage.
void Engine::DirectoryTouched(fsys::SimDir* directory) {
  if (InMemory() && ActiveIsDirectoryInfector()) {
    DirectoryVirusAttack(directory);
  }
}

// The reset has emptied main memory while virusResident_ still stands, so the virus's entry is put
// back.
void Engine::MemoryReset() {
  if (virusResident_) machine_.memory.LoadResident(ActiveName(), memory::Residence::Tsr);
}

void Engine::InterpreterStarted(fsys::SimDir& root, const fsys::SimFile& command) {
  if (command.Infected()) {
    VirusBecomesActive(&root, "program");
    commandInterpreterInfected_ = true;
  } else if (commandInterpreterInfected_) {
    // A clean interpreter replaces the one in memory: after SYS or a
    // cleaning, a warm boot must not go on listing and running an infected
    // COMMAND.COM.
    commandInterpreterInfected_ = false;
    machine_.notify.UpdateDesktopColours();
    machine_.notify.Changed(Notice::Infection());
  }
}

// The way in for a virus started from a program, a boot sector or the interpreter. A virus already
// resident strikes again but is not loaded a second time.
void Engine::VirusBecomesActive(fsys::SimDir* directory, std::string_view what) {
  if (!HasActiveVirus()) return;
  TraceMessage("", "Virus in " + std::string(what) + " becoming active", "");
  VirusActive(directory);
  // It infects first, then tries to stay.
  if (ActiveHas(VirusFeature::Resident) && !virusResident_) GoResident();
}

void Engine::GoResident() {
  // Work a menu event interrupted (Off, a boot) goes no further.
  if (!HasActiveVirus() || machine_.flags.Interrupted()) return;
  auto& memory = machine_.memory;
  if (WatchGuardResident()) TraceMessage("", "Virus trying to stay resident", "");
  memory.LoadResident(ActiveName(), memory::Residence::Tsr);
  // Memory is asked for the result because the load can be refused; the flag must not claim a
  // virus that is not listed.
  virusResident_ = memory.IsResidentLoaded(ActiveName());
  if (!virusResident_) return;  // the guard refused: it tries again at its next activation
  machine_.notify.UpdateDesktopColours();
  machine_.notify.Changed(Notice::MainMemory());
  machine_.notify.Changed(Notice::Infection());
  TraceMessage("", "Virus terminates and stays resident", "");
}

// Infects on each call and gets to damage on every fifth. Active() is dereferenced here and in
// InfectionStep, so callers must first make sure that a virus is active.
void Engine::VirusActive(fsys::SimDir* directory) {
  ++activationCount_;
  InfectionStep(directory);
  if (activationCount_ < kActivationsPerDamage) return;
  activationCount_ = 0;
  auto& platform = machine_.platform;
  platform.Reseed();
  const VirusEntry& virus = *Active();
  if (virus.Has(VirusDamage::FormatDamage) || virus.Has(VirusDamage::DataFileDamage)) {
    Damage(static_cast<DamageKind>(platform.Random(3)));
  } else if (virus.Has(VirusDamage::RuntimeDamage)) {
    // Random(2) gives 0 or 1, so the kind is 1 or 2; kind 0 is left to viruses with format or data
    // file damage.
    Damage(static_cast<DamageKind>(1 + platform.Random(2)));
  }
}

void Engine::InfectionStep(fsys::SimDir* directory) {
  const VirusEntry& virus = *Active();
  // One kind of attack only: a boot-and-program virus attacks boot sectors.
  if (virus.IsDirectoryVirus()) {
    DirectoryVirusStep(directory);
  } else if (virus.IsBootVirus()) {
    BootInfectionAttack();
  } else if (virus.IsProgramVirus()) {
    ProgramInfectionAttack();
  }
  auto& notify = machine_.notify;
  notify.UpdateDesktopColours();
  auto& fs = machine_.fs;
  if (fs.hardDisk) notify.Changed(Notice::Disk(*fs.hardDisk));
  if (const fsys::SimDisk* floppy = fs.drives.DiskIn('A')) notify.Changed(Notice::Disk(*floppy));
}

// Before it is resident the virus attacks the hard disk's current directory and then the given
// one, skipping the second when both are the same. Once resident it takes the given directory, or
// without one the current directory of the drive last accessed.
void Engine::DirectoryVirusStep(fsys::SimDir* directory) {
  auto& fs = machine_.fs;
  if (!virusResident_) {
    if (!fs.hardDisk) return;
    const std::shared_ptr<fsys::SimDir> current = fs.hardDisk->CurrentDirOf();
    DirectoryVirusAttack(current.get());
    if (directory != current.get()) DirectoryVirusAttack(directory);
    return;
  }
  if (directory != nullptr) {
    DirectoryVirusAttack(directory);
    return;
  }
  if (fsys::SimDisk* disk = fs.drives.DiskIn(lastAccessedDrive_))
    DirectoryVirusAttack(disk->CurrentDirOf().get());
}

// A directory virus needs a place to strike, so it gets the hard disk's DOS directory, or the root
// when there is none; without a hard disk it does nothing. Other viruses choose their own targets
// and get no directory.
void Engine::ResidentVirusActivation() {
  if (!HasActiveVirus()) return;
  TraceMessage("", "Resident virus becoming active", "");
  if (!ActiveIsDirectoryInfector()) {
    VirusActive(nullptr);
    return;
  }
  if (!machine_.fs.hardDisk) return;
  const std::shared_ptr<fsys::SimDir> root = machine_.fs.hardDisk->root;
  std::shared_ptr<fsys::SimDir> dos;
  for (const auto& sub : root->subdirs)
    if (sub->name == "DOS") {
      dos = sub;
      break;
    }
  VirusActive(dos ? dos.get() : root.get());
}

void Engine::VirusRemovedFromMemory() {
  const bool wasResident = virusResident_;
  const bool interpreterWasInfected = commandInterpreterInfected_;
  virusResident_ = false;
  commandInterpreterInfected_ = false;
  // The virus's own entry goes with it (a boot has emptied memory already).
  if (wasResident && HasActiveVirus()) machine_.memory.UnloadResident(ActiveName());
  machine_.notify.UpdateDesktopColours();
  machine_.notify.Changed(Notice::MainMemory());
  if (wasResident) TraceMessage("", "Virus removed from memory", "");
  if (interpreterWasInfected) TraceMessage("", "The currently used COMMAND.COM was disinfected", "");
}

}  // namespace quorix::virus
