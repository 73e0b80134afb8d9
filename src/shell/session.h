#pragma once

#include <optional>
#include <string>

#include "platform/platform.h"

namespace quorix::shell {

// What the user asked for before the start: the window's command line, the
// page's address.
struct StartOptions {
  bool infectionMarks = false;  // quorix --marks, index.html?marks=1
  // quorix FILE.qlab or --open FILE, index.html?lab=URL: opened in place of the boot.
  std::optional<platform::LaboratoryFile> laboratory = std::nullopt;
};

// What the user set, typed and chose at the shell, kept between two menu
// choices. Only the shell reads it: the simulation below knows nothing of
// whether the PC is switched on or how the desktop is drawn.
struct Session {
  bool machineOn = true;        // the simulated PC is switched on
  bool redColoring = true;      // infected disks and memory are drawn red
  bool infectionMarks = false;  // and marked besides red, for who cannot tell red (off unless asked for)
  bool threeInchDisks = false;  // the floppies are drawn as 3.5-inch disks (/3)

  std::string inputLine;       // the DOS command line being typed, kept across a menu command
  std::string promptPath;      // the drive and directory the prompt shows; empty means build it again
  std::string laboratoryName;  // the laboratory saved or opened last, which Save offers again

  // The last menu selection, which the main loop carries out again once a
  // pending event has unwound; chosenItem is -1 when the user left the menu
  // without choosing.
  int chosenMenu = 0;
  int chosenItem = 0;
};

}  // namespace quorix::shell
