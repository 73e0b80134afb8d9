#pragma once

namespace quorix {
class Notifications;
struct RunFlags;
}  // namespace quorix
namespace quorix::platform {
class Platform;
}
namespace quorix::gui {
class ConsoleWindow;
class TraceBox;
struct Toolkit;
}  // namespace quorix::gui
namespace quorix::fsys {
class FileSystem;
}
namespace quorix::memory {
class Memory;
}

namespace quorix {

// The simulated PC below the viruses, the tools and the DOS: its screen and
// console, its disks and its memory, with the pending-event flags and the
// notifications. The lab owns every part; this only refers to them.
struct Machine {
  platform::Platform& platform;
  gui::Toolkit& toolkit;
  gui::ConsoleWindow& console;
  gui::TraceBox& trace;  // explains each step of a virus or a tool while Trace Mode is on
  const RunFlags& flags;
  Notifications& notify;
  fsys::FileSystem& fs;
  memory::Memory& memory;
};

}  // namespace quorix
