#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/notifications.h"
#include "base/run_flags.h"
#include "gui/console_window.h"
#include "gui/graphics.h"
#include "gui/mouse.h"
#include "gui/toolkit.h"
#include "gui/trace_box.h"
#include "machine/machine.h"
#include "platform/data_files.h"
#include "platform/framebuffer.h"
#include "platform/platform.h"
#include "virus/catalogue.h"
#include "virus/catalogue_reader.h"
#include "virus/feature_dialog.h"
#include "virus/selection.h"

namespace quorix::fsys {
class FileSystem;
}
namespace quorix::memory {
class Memory;
}
namespace quorix::virus {
class Desk;
class Engine;
class Observation;
}  // namespace quorix::virus
namespace quorix::tools {
class Tools;
}
namespace quorix::dos {
class Dos;
class ConsoleNotReady;
}  // namespace quorix::dos

namespace quorix {

class LabMemoryWatch;

// One running laboratory: every piece of state of the simulated PC and its
// screen lives here, and each part reaches the others through it. The shell
// (desktop, menus, windows, main loop) works on a lab and listens to its
// notifications. A test builds a fresh one on the headless backend in one line.
//
// Construction builds the object graph and the machine (the disks and their
// preset contents); the shell opens the screen, boots and shows the prompt.
class Lab {
 public:
  // Without data files of its own, the lab reads those of the host
  // (Platform::OpenDataFiles: on the desktop and headless the data search
  // order, QUORIX_DATA, the current folder, the install; in the page its memory).
  Lab(platform::Platform& host, std::vector<std::string> commandLine,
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
  gui::TraceBox trace{toolkit};

  // Quit, Off or a boot waits for the running work to unwind; the shell sets them.
  RunFlags flags;

  // Where the virus list, the help and information texts and the picture come from.
  platform::DataFiles& dataFiles() { return *dataFiles_; }

  // Start-up reads the virus list through the data files into the catalogue
  // (until then it holds only "UVO"), builds the feature dialogue's rows from
  // "UVO" and takes the example codes from the command line. A missing list
  // is the failure, with the catalogue left as it was.
  std::optional<virus::CatalogueFailure> LoadCatalogue();
  // Every virus the laboratory can simulate, with the chosen and the planted one.
  virus::Catalogue& catalogue() { return catalogue_; }
  // What the Virus menu's list shows, and the rows of the dialogue for "UVO".
  virus::Selection& selection() { return selection_; }
  virus::FeatureDialogItems& featureDialog() { return featureDialog_; }
  // Every notification of the simulation goes to each listener added here.
  NotificationHub& notify() { return notify_; }
  gui::ConsoleWindow& console() { return *console_; }
  fsys::FileSystem& fs() { return *fs_; }
  memory::Memory& memory() { return *memory_; }
  // The whole engine, as the lab's own wiring and the tests see it.
  virus::Engine& virus() { return *virus_; }
  // The engine's faces for the shell: the desk its menus and the desktop
  // work, the observation its windows show.
  virus::Desk& virusDesk();
  const virus::Observation& virusObservation() const;
  tools::Tools& tools() { return *tools_; }
  dos::Dos& dos() { return *dos_; }
  // The parts below the viruses, as the engine, the tools and the DOS see them.
  Machine machine();

 private:
  std::unique_ptr<platform::DataFiles> dataFiles_;
  NotificationHub notify_;
  virus::Catalogue catalogue_{{}};
  virus::Selection selection_;
  virus::FeatureDialogItems featureDialog_;
  std::unique_ptr<gui::ConsoleWindow> console_;
  std::unique_ptr<memory::Memory> memory_;
  std::unique_ptr<dos::ConsoleNotReady> notReady_;
  std::unique_ptr<fsys::FileSystem> fs_;
  std::unique_ptr<virus::Engine> virus_;
  std::unique_ptr<tools::Tools> tools_;
  std::unique_ptr<dos::Dos> dos_;
  std::unique_ptr<LabMemoryWatch> memoryWatch_;
};

}  // namespace quorix
