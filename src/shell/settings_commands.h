#pragma once

#include <string_view>

namespace quorix::shell {

class Shell;

// The About box, the two settings with their marks, and the Virus menu.
void About(Shell& shell, int item);
void ToggleTraceMode(Shell& shell, int item);
void ToggleRedColoring(Shell& shell, int item);
// Items 1 to 10 narrow the catalogue and list it; 11 is the dialogue of the
// user-defined virus. The chosen virus becomes current and labels the picture.
void ChooseFromVirusMenu(Shell& shell, int item);

// The marks of the State and Settings menus as the flags are now.
void MarkMenus(Shell& shell);

// The About box's first line.
std::string_view AboutTitle();

}  // namespace quorix::shell
