#pragma once

#include "platform/platform.h"
#include "platform/text_output.h"

namespace quorix::shell {

class Shell;

// How a start-up that was refused a data file ends the program: the window
// counts its text screen as a case it handled, as every other (exit code 0);
// a scripted run counts it as the failure it is, with the code of a help text
// that cannot be read (help::kFileNotFound).
enum class RefusedStart { Handled, Failed };

// The whole program on a built lab: start-up (screen, desktop, virus list,
// boot), the main loop until Quit, and shutdown. Returns the exit code (0).
// A start-up failure (no virus list, a refused picture) shows its message on
// a plain text screen and waits for Enter; its line also goes to the text
// output, which the programs have as their standard error. The exit code is
// then as `refused` says.
//
// With a laboratory to start from (the command line's FILE.qlab), that
// laboratory is opened in place of the boot; a refused one is told on the
// text output and in a box, and the laboratory boots as without it.
int RunProgram(Shell& shell, platform::TextOutput& textScreen, RefusedStart refused = RefusedStart::Handled,
               const platform::LaboratoryFile* start = nullptr);
int RunProgram(Shell& shell,
               const platform::LaboratoryFile* start = nullptr);  // the text screen is standard error

}  // namespace quorix::shell
