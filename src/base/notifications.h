#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace quorix {

// The calls through which the simulation tells the desktop and the Info
// window about a change. Each does nothing unless a screen part answers.
class Notifications {
 public:
  virtual ~Notifications() = default;
  virtual void DriveLight(char /*letter*/, bool /*on*/) {}
  virtual void UpdateDesktopColours() {}
  virtual void RefreshInfo(std::string_view /*topic*/) {}
  virtual void RefreshDiskInfo(std::string_view /*topic*/) {}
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
  void RefreshInfo(std::string_view topic) override {
    for (auto* listener : listeners_) listener->RefreshInfo(topic);
  }
  void RefreshDiskInfo(std::string_view topic) override {
    for (auto* listener : listeners_) listener->RefreshDiskInfo(topic);
  }

 private:
  std::vector<Notifications*> listeners_;
};

}  // namespace quorix
