// When an infected program or boot sector lets its virus act.
#include "fsys/sim_disk.h"
#include "fsys/sim_file.h"
#include "virus/engine.h"

namespace quorix::virus {

bool Engine::ProgramRunsAsVirus(fsys::SimDir& directory, const fsys::SimFile& file) {
  if (virusResident_ || !file.infected || !ActiveIsDirectoryInfector()) return false;
  if (file.TotalSize() != ActiveSizeIncrease()) return false;
  VirusBecomesActive(&directory, "program");
  return true;
}

void Engine::ProgramStarted(fsys::SimDir& directory, const fsys::SimFile& file) {
  if (file.infected) VirusBecomesActive(&directory, "program");
}

void Engine::BootSectorRead(const fsys::SimDisk& disk) {
  if (disk.bootInfected) VirusBecomesActive(nullptr, "Boot sector");
}

// Nothing can be planted yet, so no virus ever acts.
void Engine::VirusBecomesActive(fsys::SimDir*, std::string_view) {}

}  // namespace quorix::virus
