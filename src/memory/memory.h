#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/ring_list.h"

namespace quorix {
class Notifications;
}

namespace quorix::memory {

// The name under which the resident watch guard stays in memory; a virus
// explains more of what it does while the guard watches.
inline constexpr std::string_view kWatchGuardName = "RUVOVARA TSR";

// What the main memory asks of the layers above it; until the lab connects
// them no name is the virus's and nothing is refused.
class MemoryWatch {
 public:
  virtual ~MemoryWatch() = default;
  // The planted virus stays resident under this name.
  virtual bool IsVirusName(std::string_view name) = 0;
  // The resident watch guard refuses that the loader stays resident.
  virtual bool RefusesToStayResident(std::string_view loader) = 0;
};

// Whether a program loaded into memory stays there after it ends.
enum class Residence : bool {
  Running = false,  // only running; unloaded when it ends
  Tsr = true,       // terminate-and-stay-resident
};

// One program in main memory, as the memory listing shows it.
class ResidentProgram : public base::RingNode {
 public:
  static constexpr std::size_t kNameMax = 255;

  ResidentProgram(std::string_view programName, Residence residence);

  std::string name;
  bool isTsr = false;
};

// The main memory: nothing but the list of programs in it (system files,
// the running program, a resident virus, resident guards), in load order.
// The same name may stand more than once.
class Memory {
 public:
  explicit Memory(Notifications& notify) : notify_(notify) {}
  void ConnectWatch(MemoryWatch& watch) { watch_ = &watch; }

  // The list becomes empty.
  void InitMemory();
  // Every entry destroyed, then empty again (switching off, every boot).
  void ResetMemory();

  // Appends the program; a TSR is shown to the resident watch guard first,
  // and taken out again at once when the guard refuses it.
  void LoadResident(std::string_view name, Residence residence);
  // A laboratory read back from a file: the list becomes these programs,
  // each staying resident, without asking the watch guard (it let them in
  // before the laboratory was saved).
  void RestoreResidents(std::span<const std::string> names);
  // Removes the first entry of exactly this name; nothing when there is none.
  void UnloadResident(std::string_view name);

  // Enumeration of the names for the listing; empty text when there is no
  // (further) entry.
  std::string FirstResident();
  std::string NextResident();

  // An entry of exactly this name stays resident; running ones do not count.
  bool IsResidentLoaded(std::string_view name) const;

  const base::RingList<ResidentProgram>& Programs() const { return programs_; }

 private:
  // The text that names the loader of a TSR for the watch guard.
  std::string LoaderText(std::string_view name) const;
  // Takes the entry out and frees it; nothing when it is not in the list.
  void Remove(const ResidentProgram* program);

  Notifications& notify_;
  MemoryWatch* watch_ = nullptr;
  base::RingList<ResidentProgram> programs_;
  const ResidentProgram* cursor_ = nullptr;
};

}  // namespace quorix::memory
