#pragma once

namespace quorix::shell {

class Shell;

// The State menu's commands. Off and the two boots cannot run while a
// command or program is active: they set the pending event, and their
// `...Unwound` part runs once the work has returned to the main loop.
// Commands that make no sense in the current state do nothing.
void StateOn(Shell& shell, int item);
void StateOff(Shell& shell, int item);
void RequestBoot(Shell& shell, int item);

void StateOffUnwound(Shell& shell, int item);
void ColdBootUnwound(Shell& shell, int item);
void WarmBootUnwound(Shell& shell, int item);

}  // namespace quorix::shell
