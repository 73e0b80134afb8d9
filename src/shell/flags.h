#pragma once

#include <string>

namespace quorix::shell {

// The shell's flags and the typed line. EventPending is the pending-event
// protocol: only DoMenuCommand sets it, only AfterPendingEvent and start-up
// clear it; every routine that waited for the user checks it afterwards and
// returns at once when it is set.
struct Flags {
  bool quitRequested = false;
  bool eventPending = false;
  bool machineOn = true;
  bool redColoring = true;
  bool threeInchDisks = false;

  std::string inputLine;   // InputLine: the DOS command line being typed
  std::string promptPath;  // PromptPath: empty means fetch it again

  int chosenMenu = 0;  // ChosenMenu, ChosenItem: the last menu selection
  int chosenItem = 0;  // -1 when the user left the menu without choosing

  // EventPending or QuitRequested: the caller must abandon its work.
  bool Interrupted() const { return eventPending || quitRequested; }
};

}  // namespace quorix::shell
