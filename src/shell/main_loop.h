#pragma once

namespace quorix {
class Lab;
}

namespace quorix::shell {

// One pass of the main loop: with the PC on, prompt, read and interpret one
// line; with it off, serve only the mouse and Esc (returns at once when
// nothing happens).
void MainLoopStep(Lab& lab);

}  // namespace quorix::shell
