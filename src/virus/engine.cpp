// The engine's state and what the DOS asks of it.
#include "virus/engine.h"

#include "fsys/sim_file.h"

namespace quorix::virus {

std::int32_t Engine::VisibleFileSize(const fsys::SimFile& file) const { return file.TotalSize(); }

std::shared_ptr<fsys::SimFile> Engine::CopyOf(const fsys::SimFile& source) const {
  auto copy = source.MakeCopy();
  if (source.infected && ActiveIsDirectoryInfector() && !virusResident_) {
    const std::int32_t virusSize = ActiveSizeIncrease();
    if (virusSize >= 0) copy->size = virusSize;  // the special (negative) sizes name no length
  }
  return copy;
}

bool Engine::ProgramIsOverwritten(const fsys::SimFile& file) const {
  return file.infected && ActiveOverwrites();
}

bool Engine::DisturbsPrograms() const { return virusResident_ && CurrentHasRuntimeDamage(); }

void Engine::RemoveFromMemory() {
  virusResident_ = false;
  commandInterpreterInfected_ = false;
}

}  // namespace quorix::virus
