#pragma once

#include <string>
#include <string_view>

#include "fsys/ring_list.h"

namespace quorix {
class Lab;
}

namespace quorix::memory {

// Whether a program loaded into memory stays there after it ends.
enum class Residence : bool {
  Running = false,  // only running; unloaded when it ends
  Tsr = true,       // terminate-and-stay-resident
};

// One program in main memory, as the memory listing shows it.
class ResidentProgram : public fsys::RingNode {
 public:
  static constexpr std::size_t kNameMax = 255;

  ResidentProgram(std::string_view name, Residence residence);

  std::string name;
  bool isTsr = false;
};

// The main memory: nothing but the list of programs in it (system files,
// the running program, a resident virus, resident guards), in load order.
// The same name may stand more than once.
class Memory {
 public:
  explicit Memory(Lab& lab) : lab_(lab) {}

  // The list becomes empty.
  void InitMemory();
  // Every entry destroyed, then empty again (switching off, every boot).
  void ResetMemory();

  // Appends the program; a TSR is shown to the resident watch guard first,
  // and taken out again at once when the guard refuses it.
  void LoadResident(std::string_view name, Residence residence);
  // Removes the first entry of exactly this name; nothing when there is none.
  void UnloadResident(std::string_view name);

  // Enumeration of the names for the listing; empty text when there is no
  // (further) entry.
  std::string FirstResident();
  std::string NextResident();

  // An entry of exactly this name stays resident; running ones do not count.
  bool IsResidentLoaded(std::string_view name) const;

  const fsys::RingList<ResidentProgram>& Programs() const { return programs_; }

 private:
  // The text that names the loader of a TSR for the watch guard.
  std::string LoaderText(std::string_view name) const;
  // Takes the entry out and frees it; nothing when it is not in the list.
  void Remove(const ResidentProgram* program);

  Lab& lab_;
  fsys::RingList<ResidentProgram> programs_;
  const ResidentProgram* cursor_ = nullptr;
};

}  // namespace quorix::memory
