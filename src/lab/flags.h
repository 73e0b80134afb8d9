#pragma once

#include <string>

#include "base/run_flags.h"

namespace quorix {

// The shell's state between two menu choices, with the pending-event flags
// the simulation reads. EventPending: only DoMenuCommand sets it, only
// AfterPendingEvent and start-up clear it.
struct Flags : RunFlags {
  bool machineOn = true;        // MachineOn: the simulated PC is switched on
  bool redColoring = true;      // infected disks and memory are drawn red
  bool threeInchDisks = false;  // the floppies are drawn as 3.5-inch disks (/3)

  std::string inputLine;   // InputLine: the DOS command line being typed
  std::string promptPath;  // PromptPath: empty means fetch it again

  int chosenMenu = 0;  // ChosenMenu, ChosenItem: the last menu selection
  int chosenItem = 0;  // -1 when the user left the menu without choosing
};

}  // namespace quorix
