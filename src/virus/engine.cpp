#include "virus/engine.h"

#include "fsys/sim_file.h"

namespace quorix::virus {

// Nothing can be planted yet, so no virus ever acts.
void Engine::VirusBecomesActive(fsys::SimDir*, std::string_view) {}
void Engine::ResidentVirusActivation() {}
void Engine::DirectoryVirusAttack(fsys::SimDir*) {}

void Engine::VirusRemovedFromMemory() {
  virusResident = false;
  commandInterpreterInfected = false;
}

std::int32_t Engine::VisibleFileSize(const fsys::SimFile& file) const { return file.TotalSize(); }

}  // namespace quorix::virus
