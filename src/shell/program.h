#pragma once

namespace quorix {
class Lab;
}

namespace quorix::shell {

class Shell;

// The whole program on a built lab: start-up (screen, desktop, boot), the
// main loop until Quit, and shutdown. Returns the exit code (0).
int RunProgram(Shell& shell);
// The same with a shell of its own for the run.
int RunProgram(Lab& lab);

}  // namespace quorix::shell
