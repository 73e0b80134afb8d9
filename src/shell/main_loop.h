#pragma once

namespace quorix::shell {

class Shell;

// One pass of the main loop: with the PC on, prompt, read and interpret one
// line; with it off, serve only the mouse and Esc (returns at once when
// nothing happens).
void MainLoopStep(Shell& shell);

}  // namespace quorix::shell
