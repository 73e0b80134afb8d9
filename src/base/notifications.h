#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace quorix::fsys {
class SimDisk;  // only passed on by reference: base looks at no disk
}

namespace quorix {

// What changed in the simulation, for whatever shows it.
enum class Change : std::uint8_t {
  Disk,         // the files, the marks or the write protection of one disk
  MainMemory,   // the programs listed in main memory
  Infection,    // what the removal advice rests on: an infection or a cure, the
                // virus in or out of memory, the floppy in drive A:
  ChosenVirus,  // the virus chosen in the Virus menu
};

// One change notice: what changed and, for a disk, which one.
struct Notice {
  Change change;
  const fsys::SimDisk* disk = nullptr;  // set for Change::Disk only

  static Notice Disk(const fsys::SimDisk& changed) { return {Change::Disk, &changed}; }
  static Notice MainMemory() { return {Change::MainMemory}; }
  static Notice Infection() { return {Change::Infection}; }
  static Notice ChosenVirus() { return {Change::ChosenVirus}; }
};

// The calls through which the simulation tells the desktop and the Info
// window about a change. Each does nothing unless a screen part answers.
class Notifications {
 public:
  virtual ~Notifications() = default;
  virtual void DriveLight(char /*letter*/, bool /*on*/) {}
  virtual void UpdateDesktopColours() {}
  // Whoever shows what changed decides whether it concerns them.
  virtual void Changed(const Notice& /*notice*/) {}
};

// What the simulation calls: hands every notification to each listener, in
// the order they were added (the desktop, the Info window, a test's recorder).
// A listener must be removed before it goes.
class NotificationHub : public Notifications {
 public:
  void AddListener(Notifications& listener) { listeners_.push_back(&listener); }
  void RemoveListener(Notifications& listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &listener), listeners_.end());
  }

  void DriveLight(char letter, bool on) override {
    for (auto* listener : listeners_) listener->DriveLight(letter, on);
  }
  void UpdateDesktopColours() override {
    for (auto* listener : listeners_) listener->UpdateDesktopColours();
  }
  void Changed(const Notice& notice) override {
    for (auto* listener : listeners_) listener->Changed(notice);
  }

 private:
  std::vector<Notifications*> listeners_;
};

}  // namespace quorix
