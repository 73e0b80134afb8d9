// The engine's state and what the DOS asks of it.
#include "virus/engine.h"

#include <algorithm>
#include <array>

#include "base/notifications.h"
#include "fsys/file_system.h"
#include "fsys/sim_file.h"
#include "gui/trace_box.h"
#include "memory/memory.h"
#include "platform/platform.h"
#include "virus/catalogue.h"

namespace quorix::virus {

const VirusEntry* Engine::Active() const { return catalogue_.ActiveVirus(); }

bool Engine::HasActiveVirus() const { return Active() != nullptr; }

// Compares addresses, not contents, so a list entry with the same name and values as the user's
// own virus does not count as it.
bool Engine::ActiveIsUserVirus() const { return Active() != nullptr && Active() == &catalogue_.UserVirus(); }

// Without an active virus every feature reads as absent, so callers such as InfectedKinds and
// Hides need no null check of their own.
bool Engine::ActiveHas(VirusFeature feature) const {
  const VirusEntry* virus = Active();
  return virus != nullptr && virus->Has(feature);
}

bool Engine::ActiveHas(VirusDamage damage) const {
  const VirusEntry* virus = Active();
  return virus != nullptr && virus->Has(damage);
}

// The view refers to the name inside the catalogue's entry, so use it before that entry can change
// or go.
std::string_view Engine::ActiveName() const {
  const VirusEntry* virus = Active();
  return virus != nullptr ? std::string_view(virus->name) : std::string_view();
}

bool Engine::WatchGuardResident() const { return machine_.memory.IsResidentLoaded(memory::kWatchGuardName); }

void Engine::TraceMessage(std::string_view line1, std::string_view line2, std::string_view line3) {
  machine_.trace.Show(line1, line2, line3);
}

EngineCounters Engine::Counters() const {
  return EngineCounters{infectionGrowth_, activationCount_, virusResident_, commandInterpreterInfected_,
                        lastAccessedDrive_};
}

// Only sets the fields: no attack runs, and the active virus has to be restored in the catalogue
// separately.
void Engine::RestoreCounters(const EngineCounters& counters) {
  infectionGrowth_ = counters.infectionGrowth;
  activationCount_ = counters.activationCount;
  virusResident_ = counters.virusResident;
  commandInterpreterInfected_ = counters.commandInterpreterInfected;
  lastAccessedDrive_ = counters.lastAccessedDrive;
}

std::int16_t Engine::GrowthFor(std::int16_t sizeIncrease) {
  // Each call draws anew, so a planting has to keep the result for its programs to grow by the
  // same amount.
  if (sizeIncrease == SizeUnknown) return static_cast<std::int16_t>(802 + machine_.platform.Random(437));
  // The overwriting and the boot viruses add nothing, and no other
  // negative value names a length.
  if (sizeIncrease < 0) return 0;
  return sizeIncrease;
}

// The spans point into a static array and stay valid after the return; an EXE-only virus gets the
// last element alone.
std::span<const std::string_view> Engine::InfectedKinds() const {
  static constexpr std::array<std::string_view, 2> kKinds = {"COM", "EXE"};
  const bool com = ActiveHas(VirusFeature::ComInfector);
  const bool exe = ActiveHas(VirusFeature::ExeInfector);
  if (com && exe) return kKinds;
  if (com) return std::span(kKinds).first(1);
  if (exe) return std::span(kKinds).last(1);
  return {};
}

bool Engine::InfectsKindOf(const fsys::SimFile& file) const {
  const auto kinds = InfectedKinds();
  return std::find(kinds.begin(), kinds.end(), file.name.ext) != kinds.end();
}

// Stealth works only while the virus is resident, and memory itself is never hidden.
bool Engine::Hides(Place place) const {
  return place != Place::Memory && virusResident_ && ActiveHas(VirusFeature::Stealth);
}

std::int32_t Engine::VisibleFileSize(const fsys::SimFile& file) const {
  // An infected file of 5000 bytes in total with a growth of 1000 shows as 4000.
  if (file.Infected() && Hides(Place::Disk)) return file.TotalSize() - file.Growth();
  return file.TotalSize();
}

std::shared_ptr<fsys::SimFile> Engine::CopyOf(const fsys::SimFile& source) const {
  auto copy = source.MakeCopy();
  // With the directory virus out of memory, the linked entry leads to the virus, so the copy gets
  // the virus's length instead of the program's.
  if (source.Infected() && ActiveIsDirectoryInfector() && !virusResident_) {
    const std::int32_t virusSize = Active()->sizeIncrease;
    if (virusSize >= 0) copy->size = virusSize;  // the special (negative) sizes name no length
  }
  return copy;
}

bool Engine::ProgramIsOverwritten(const fsys::SimFile& file) const {
  const VirusEntry* virus = Active();
  // Judged by the virus active now; the file itself only tells that it is infected.
  return file.Infected() && virus != nullptr && virus->sizeIncrease == SizeOverwrites;
}

bool Engine::DisturbsPrograms() const {
  // The damage is looked up in the catalogue's current virus, not through ActiveHas, while
  // residency is the engine's own state.
  const VirusEntry* chosen = catalogue_.CurrentVirus();
  return virusResident_ && chosen != nullptr && chosen->Has(VirusDamage::RuntimeDamage);
}

}  // namespace quorix::virus
