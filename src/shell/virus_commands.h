#pragma once

namespace quorix::shell {

class Shell;

// The Virus menu: items 1 to 10 narrow the catalogue and list it; 11 is the
// dialogue of the user-defined virus. The chosen virus becomes current and
// labels the picture.
void ChooseFromVirusMenu(Shell& shell, int item);

}  // namespace quorix::shell
