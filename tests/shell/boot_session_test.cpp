// Whole sessions through the main loop: the boot, the interpreter and the
// utilities together.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dos/preset.h"
#include "dos/programs_test_lab.h"
#include "fsys/file_system.h"
#include "shell/menu_commands.h"
#include "shell/menu_table.h"
#include "shell/program.h"
#include "shell/shell.h"

namespace quorix::dos {
namespace {

using testing::ProgramsLab;

// The rows after the memory count, which every cold boot shows first.
std::vector<std::string> AfterMemoryCount(const std::vector<std::string>& rows) {
  // The count goes from 20 to 640 KB in steps of 20, one row each, so 640 / 20 = 32 rows come
  // first. Only this leading run is cut off; if no other row follows, the result is empty.
  auto first = std::find_if(rows.begin(), rows.end(), [](const std::string& row) {
    return row.find("Memory size") == std::string::npos;
  });
  // A wrong count is reported without ending the test, so the caller still compares the remaining
  // rows.
  EXPECT_EQ(first - rows.begin(), 32);
  return {first, rows.end()};
}

// One batch of typed lines carries the session from the first prompt to the last ATTRIB. FORMAT
// with /S and /V makes a system floppy, and the commands after it examine that floppy with A: as
// the current drive.
TEST(BootSession, FormatWithSystemMakesAFloppyWithOneVisibleFile) {
  ProgramsLab t;
  shell::Shell shell{t.lab};
  bool first = true;
  t.platform.SetInputSource([&] {
    // On the second request there is nothing left to type, and the false ends the session so that
    // RunProgram returns.
    if (!first) return false;
    first = false;
    // Put in at the first prompt: a floppy in drive A: at boot would be tried.
    InsertFloppy(t.lab.fs(), *t.lab.fs().Floppy(5));
    // The order must fit the questions FORMAT asks: the empty line is the return it wants once the
    // floppy is in, and TEST is the volume label. From "a:" on, each line is a command at the
    // prompt.
    t.Type({"FORMAT A:/S /V", "", "TEST", "a:", "DIR", "sys a:", "attrib c:\\dos\\*.*",
            "attrib +r command.com", "attrib *.*"});
    return true;
  });
  shell::RunProgram(shell);

  // Free space falls by 362496 - 291460 = 71036 bytes, far more than the 26214 of the one file DIR
  // lists: the two system files take room unseen, and only ATTRIB names them. SYS is refused
  // because /S has already put them there. The label question breaks after 40 characters, the
  // width of a row.
  EXPECT_EQ(AfterMemoryCount(t.Rows()), (std::vector<std::string>{
                                            "",
                                            "  Booting ...",
                                            "",
                                            "restricted simulation of DOS 3.2",
                                            "",
                                            "C:\\> FORMAT A:/S /V",
                                            "new floppy in drive A: insert,",
                                            "then hit return",
                                            "",
                                            "Formatting completed",
                                            "",
                                            "Volume label (11 characters, ENTER for n",
                                            "one)?TEST",
                                            "",
                                            "   362496 bytes total",
                                            "   362496 Byte available on this disk",
                                            "System files transferred",
                                            "C:\\> a:",
                                            "A:\\> DIR",
                                            "Disk, Drive A, has the name TEST",
                                            "Directory of A:\\",
                                            "",
                                            "COMMAND  COM    26214  28.05.86  12.00",
                                            "       1 file(s)    291460 bytes free",
                                            "A:\\> sys a:",
                                            "File name exists",
                                            "Error during transfer of system files",
                                            "A:\\> attrib c:\\dos\\*.*",
                                            "  FORMAT.COM",
                                            "  ATTRIB.EXE",
                                            "  SYS.COM",
                                            "A:\\> attrib +r command.com",
                                            "A:\\> attrib *.*",
                                            "R IBMIO.SYS",
                                            "R IBMDOS.SYS",
                                            "R COMMAND.COM",
                                        }));
}

// Deleting the interpreter's file does not disturb the running session, which still shows its
// prompt; the next boot is what misses it. The number of the request picks what the user does
// next.
TEST(BootSession, WithoutCommandComTheBootedMachineAcceptsNoCommand) {
  ProgramsLab t;
  shell::Shell shell{t.lab};
  int asked = 0;
  t.platform.SetInputSource([&] {
    ++asked;
    if (asked == 1) {
      t.Type({"del command.com"});
    } else if (asked == 2) {
      // State, Warm boot, chosen from the menu while the prompt waits.
      shell.session.chosenMenu = shell::menu::kState;
      shell.session.chosenItem = shell::menu::kWarmBoot;
      shell::DoMenuCommand(shell, shell.session.chosenMenu, shell.session.chosenItem);
      // The prompt is still waiting for a line, so a return has to end it before the boot can
      // follow. It leaves the bare C:\> row.
      t.platform.PushKey(13);
    } else if (asked == 3) {
      t.Type({"dir", "ver"});
    } else {
      return false;
    }
    return true;
  });
  shell::RunProgram(shell);

  // The second boot is a warm one and counts no memory. After it, "dir" and "ver" are echoed but
  // bring neither output nor a prompt.
  EXPECT_EQ(AfterMemoryCount(t.Rows()), (std::vector<std::string>{
                                            "",
                                            "  Booting ...",
                                            "",
                                            "restricted simulation of DOS 3.2",
                                            "",
                                            "C:\\> del command.com",
                                            "C:\\>",
                                            "",
                                            "  Booting ...",
                                            "",
                                            "Wrong or missing: command interpreter",
                                            "dir",
                                            "ver",
                                        }));
  // A machine without an interpreter can still be left: the source's false ends the main loop here
  // too.
  EXPECT_TRUE(t.lab.flags.quitRequested);
}

}  // namespace
}  // namespace quorix::dos
