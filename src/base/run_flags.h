#pragma once

namespace quorix {

// The pending-event protocol as the simulation sees it. Only the shell's menu
// commands set these; every routine that waited for the user checks them
// afterwards and returns at once when they are set, up to the main loop.
struct RunFlags {
  bool quitRequested = false;  // the program ends once the work has unwound
  bool eventPending = false;   // Quit, Off or a boot waits for the running work

  // The caller must abandon its work.
  bool Interrupted() const { return eventPending || quitRequested; }
};

}  // namespace quorix
