#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gui/graphics.h"
#include "gui/mouse.h"
#include "gui/toolkit.h"
#include "lab/notifications.h"
#include "platform/data_files.h"
#include "platform/framebuffer.h"
#include "platform/platform.h"
#include "shell/flags.h"

namespace quorix {

namespace shell {
class Console;
class Desktop;
}  // namespace shell
namespace fsys {
class FileSystem;
}
namespace memory {
class Memory;
}
namespace virus {
class Engine;
}
namespace tools {
class Guards;
}
namespace dos {
class Dos;
}

// One running laboratory: every piece of state of the simulated PC, its
// screen and its shell lives here, and each part reaches the others through
// it. A test builds a fresh one on the headless backend in one line.
//
// Construction runs the start-up steps that build the object graph and the
// machine (the disks and their preset contents); RunProgram (shell/program.h)
// opens the screen, boots and shows the prompt.
class Lab {
 public:
  // Without data files of its own, the lab reads them from the current
  // directory by their bare names, as the program does.
  Lab(platform::Platform& platform, std::vector<std::string> arguments,
      std::unique_ptr<platform::DataFiles> dataFiles = nullptr);
  ~Lab();
  Lab(const Lab&) = delete;
  Lab& operator=(const Lab&) = delete;

  platform::Platform& platform;
  const std::vector<std::string> arguments;  // the program's own command line, without its name

  platform::Framebuffer screen;
  gui::Graphics graphics;
  gui::Mouse mouse;
  gui::Toolkit toolkit;

  shell::Flags flags;

  // Where the virus list, the help and information texts and the picture come from.
  platform::DataFiles& dataFiles() { return *dataFiles_; }

  // Subsystems. The core reaches the desktop and Info window only through
  // `notify`, whose calls do nothing when nobody answers.
  shell::Console& console() { return *console_; }
  shell::Desktop& desktop() { return *desktop_; }
  Notifications& notify() { return *notify_; }
  // Lets a test listen to the notifications instead of the desktop.
  void ListenToNotifications(Notifications& listener) { notify_ = &listener; }
  fsys::FileSystem& fs() { return *fs_; }
  memory::Memory& memory() { return *memory_; }
  virus::Engine& virus() { return *virus_; }
  tools::Guards& guards() { return *guards_; }
  dos::Dos& dos() { return *dos_; }

 private:
  std::unique_ptr<platform::DataFiles> dataFiles_;
  std::unique_ptr<shell::Console> console_;
  std::unique_ptr<shell::Desktop> desktop_;
  Notifications* notify_ = nullptr;
  std::unique_ptr<memory::Memory> memory_;
  std::unique_ptr<virus::Engine> virus_;
  std::unique_ptr<tools::Guards> guards_;
  std::unique_ptr<fsys::FileSystem> fs_;
  std::unique_ptr<dos::Dos> dos_;
};

}  // namespace quorix
