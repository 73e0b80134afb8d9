/*
 * Keeps the simulated main memory as a list of programs in load order and announces changes to it
 * through notify_. Loading appends an entry and may then ask the connected watch whether it can
 * stay; refusal and unloading both end in Remove. FirstResident and NextResident share one cursor,
 * which is cleared whenever its entry goes.
 */
#include "memory/memory.h"

#include <memory>

#include "base/notifications.h"

namespace quorix::memory {

ResidentProgram::ResidentProgram(std::string_view programName, Residence residence)
    : name(programName.substr(0, kNameMax)), isTsr(residence == Residence::Tsr) {}

void Memory::InitMemory() {
  programs_.RingInit();
  // The entry it pointed to is gone. No notice is sent from here.
  cursor_ = nullptr;
}

void Memory::ResetMemory() { InitMemory(); }

// The virus check comes first, so the guard hears only "program" for it. Otherwise the text before
// the first "TSR" is kept, blank included: "RUVOVARA TSR" gives "RUVOVARA ".
std::string Memory::LoaderText(std::string_view name) const {
  if (watch_ != nullptr && watch_->IsVirusName(name)) return "program";
  auto tsr = name.find("TSR");
  if (tsr != std::string_view::npos) return std::string(name.substr(0, tsr));
  // A name without "TSR" loses its last character.
  return std::string(name.substr(0, name.empty() ? 0 : name.size() - 1));
}

void Memory::LoadResident(std::string_view name, Residence residence) {
  std::string loader;
  if (residence == Residence::Tsr) loader = LoaderText(name);
  auto program = std::make_shared<ResidentProgram>(name, residence);
  // Taken before the move below empties the shared pointer; Remove needs it to find this very
  // entry.
  const ResidentProgram* loaded = program.get();
  programs_.RingAppend(std::move(program));
  notify_.Changed(Notice::MainMemory());
  if (residence == Residence::Tsr && watch_ != nullptr && watch_->RefusesToStayResident(loader)) {
    // The refused entry itself goes, not an older one of the same name, so
    // that the listing is as it was before the load.
    Remove(loaded);
  }
}

void Memory::RestoreResidents(std::span<const std::string> names) {
  InitMemory();
  for (const std::string& name : names)
    programs_.RingAppend(std::make_shared<ResidentProgram>(name, Residence::Tsr));
  // One notice for the whole list, not one for each program.
  notify_.Changed(Notice::MainMemory());
}

void Memory::UnloadResident(std::string_view name) {
  for (const auto& program : programs_) {
    if (program->name == name) {
      Remove(program.get());
      // The loop must end here, since the entry it stands on has just been removed.
      return;
    }
  }
}

void Memory::Remove(const ResidentProgram* program) {
  if (!programs_.Contains(program)) return;
  // The listing cursor must not be left on a freed entry.
  if (cursor_ == program) cursor_ = nullptr;
  programs_.RingRemove(program);
  notify_.Changed(Notice::MainMemory());
}

std::string Memory::FirstResident() {
  cursor_ = programs_.RingFirst();
  return cursor_ ? cursor_->name : std::string();
}

std::string Memory::NextResident() {
  // Past the end, or after the current entry was removed, the cursor is null and the answer stays
  // empty until FirstResident starts again.
  cursor_ = cursor_ ? programs_.RingNext(cursor_) : nullptr;
  return cursor_ ? cursor_->name : std::string();
}

bool Memory::IsResidentLoaded(std::string_view name) const {
  for (const auto& program : programs_) {
    if (program->isTsr && program->name == name) return true;
  }
  return false;
}

}  // namespace quorix::memory
