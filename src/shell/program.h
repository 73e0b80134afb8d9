#pragma once

#include "platform/platform.h"
#include "platform/text_output.h"

namespace quorix::shell {

class Shell;

// The whole program on a built lab: start-up (screen, desktop, virus list,
// boot), the main loop until Quit, and shutdown. Returns the exit code (0).
// A start-up failure (no virus list, a refused picture) shows its message on
// a plain text screen and waits for Enter; its line also goes to the text
// output, which the programs have as their standard error. The exit code is
// 0 then too, as in every case the program handles itself.
//
// With a laboratory to start from (the command line's FILE.qlab), that
// laboratory is opened in place of the boot; a refused one is told on the
// text output and in a box, and the laboratory boots as without it.
int RunProgram(Shell& shell, platform::TextOutput& textScreen,
               const platform::LaboratoryFile* start = nullptr);
int RunProgram(Shell& shell,
               const platform::LaboratoryFile* start = nullptr);  // the text screen is standard error

}  // namespace quorix::shell
