#pragma once

namespace quorix::shell {

class Shell;

// The Info menu: Virus, Disinfection, Main Memory, Hard disk, Disk 1 to 5,
// each shown from its first page.
void InfoMenu(Shell& shell, int item);
// The Help menu: the page of each topic; the three separators show the
// current help page again.
void HelpMenu(Shell& shell, int item);

}  // namespace quorix::shell
