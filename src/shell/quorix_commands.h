#pragma once

#include <string>

namespace quorix::shell {

class Shell;

// The QUORIX menu. Quit cannot run while a command or program is active: it
// sets the pending event, and the program ends once the work has returned
// to the main loop.
void About(Shell& shell, int item);
void Quit(Shell& shell, int item);

// The About box's first line: the name and the version.
std::string AboutTitle();

}  // namespace quorix::shell
