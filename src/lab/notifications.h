#pragma once

#include <string_view>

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

}  // namespace quorix
