// The virus chosen in the Virus menu, and the clean-up when it changes.
#include <string>

#include "base/notifications.h"
#include "fsys/file_system.h"
#include "memory/memory.h"
#include "virus/catalogue.h"
#include "virus/engine.h"

namespace quorix::virus {

const VirusEntry* Engine::ChooseVirus(std::string_view chosen) {
  const VirusEntry* current = catalogue_.CurrentVirus();
  // Nothing chosen keeps the current virus.
  std::string name(chosen.empty() && current != nullptr ? std::string_view(current->name) : chosen);
  // Choosing the current name again skips the clean-up, so its infections stay. The clean-up has
  // to run before the catalogue changes, because unloading needs the old entry's name.
  if (current != nullptr && name != current->name) {
    machine_.memory.UnloadResident(current->name);
    RemoveVirusEverywhere();
  }
  // Reached with an empty name when nothing was chosen and no virus was current; an empty choice
  // otherwise falls back to the current name above.
  if (name.empty()) {
    catalogue_.SetCurrentVirus(nullptr);
    return nullptr;
  }
  // Stored before the notice goes out, so whoever reacts to it already finds the new choice.
  catalogue_.SetCurrentVirus(catalogue_.FindVirus(name));
  machine_.notify.Changed(Notice::ChosenVirus());
  return catalogue_.CurrentVirus();
}

void Engine::RemoveVirusEverywhere() {
  auto& fs = machine_.fs;
  auto& notify = machine_.notify;
  if (fs.hardDisk) {
    fs.hardDisk->CleanDisk(fsys::Exactness::Inexact);
    notify.Changed(Notice::Disk(*fs.hardDisk));
  }
  for (const auto& floppy : fs.floppies) {
    floppy->CleanDisk(fsys::Exactness::Inexact);
    notify.Changed(Notice::Disk(*floppy));
  }
  // Memory is cleared before the infection notice, which therefore reports the finished state.
  VirusRemovedFromMemory();
  notify.Changed(Notice::Infection());
}

}  // namespace quorix::virus
