#pragma once

#include "platform/keystroke.h"

namespace quorix::shell {

class Shell;

// What the mouse does on the desktop, by keys that typing never gives (Ctrl
// or Alt held): Alt+1 to Alt+5 put floppy N into drive A:, Alt+0 takes it
// out, Ctrl+1 to Ctrl+5 switch floppy N's write protection, Shift+Alt+1 to
// Shift+Alt+5 drop the virus on floppy N; Alt+V, Alt+D, Alt+C and Alt+M show
// the help a right click on the virus picture, a floppy, the computer or the
// empty desktop shows. PgUp and PgDn turn the Help window's pages and End
// closes it; with Ctrl they do the same in the Info window.
//
// False when the key is none of them: it is ignored.
bool ServeDesktopKey(Shell& shell, platform::Keystroke key);

}  // namespace quorix::shell
