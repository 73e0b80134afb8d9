// When a resident virus or an infected command interpreter acts.
#include "base/notifications.h"
#include "fsys/sim_dir.h"
#include "fsys/sim_file.h"
#include "memory/memory.h"
#include "virus/engine.h"

namespace quorix::virus {

void Engine::BeforeCommandLine() {
  if ((virusResident_ || commandInterpreterInfected_) && !ActiveIsDirectoryInfector()) {
    ResidentVirusActivation();
  }
}

void Engine::AfterUnknownCommand() {
  if (virusResident_ && ActiveIsDirectoryInfector()) ResidentVirusActivation();
}

void Engine::DirectoryTouched(fsys::SimDir* directory) {
  if ((virusResident_ || commandInterpreterInfected_) && ActiveIsDirectoryInfector()) {
    DirectoryVirusAttack(directory);
  }
}

void Engine::GoResident() {
  virusResident_ = true;
  machine_.memory.LoadResident(ActiveName(), memory::Residence::Tsr);
}

void Engine::MemoryReset() {
  if (virusResident_) machine_.memory.LoadResident(ActiveName(), memory::Residence::Tsr);
}

void Engine::InterpreterStarted(fsys::SimDir& root, const fsys::SimFile& command) {
  if (command.infected) {
    VirusBecomesActive(&root, "program");
    commandInterpreterInfected_ = true;
  } else if (commandInterpreterInfected_) {
    // A clean interpreter replaces the one in memory: after SYS or a
    // cleaning, a warm boot must not go on listing and running an infected
    // COMMAND.COM.
    commandInterpreterInfected_ = false;
    machine_.notify.UpdateDesktopColours();
    machine_.notify.RefreshInfo("remove virus");
  }
}

// Nothing can be planted yet, so no virus ever becomes resident or strikes.
void Engine::ResidentVirusActivation() {}
void Engine::DirectoryVirusAttack(fsys::SimDir*) {}

}  // namespace quorix::virus
