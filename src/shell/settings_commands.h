#pragma once

namespace quorix::shell {

class Shell;

// The Settings menu: the settings with their marks.
void ToggleTraceMode(Shell& shell, int item);
void ToggleRedColoring(Shell& shell, int item);
// Infected floppies, hard disk and memory marked besides red; drawn at once.
void ToggleInfectionMarks(Shell& shell, int item);

// The marks of the State and Settings menus as the session and Trace Mode are now.
void MarkMenus(Shell& shell);

}  // namespace quorix::shell
