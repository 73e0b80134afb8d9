#pragma once

namespace quorix::shell {

class Shell;

// The Settings menu: the two settings with their marks.
void ToggleTraceMode(Shell& shell, int item);
void ToggleRedColoring(Shell& shell, int item);

// The marks of the State and Settings menus as the session and Trace Mode are now.
void MarkMenus(Shell& shell);

}  // namespace quorix::shell
