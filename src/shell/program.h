#pragma once

#include <iosfwd>

namespace quorix {
class Lab;
}

namespace quorix::shell {

class Shell;

// The whole program on a built lab: start-up (screen, desktop, virus list,
// boot), the main loop until Quit, and shutdown. Returns the exit code (0).
// A start-up failure (no virus list) writes its line on the text screen,
// which the programs have as their standard error, and ends at once, with
// exit code 0 as every case the program handles itself.
int RunProgram(Shell& shell, std::ostream& textScreen);
int RunProgram(Shell& shell);  // the text screen is standard error
// The same with a shell of its own for the run.
int RunProgram(Lab& lab, std::ostream& textScreen);
int RunProgram(Lab& lab);

}  // namespace quorix::shell
