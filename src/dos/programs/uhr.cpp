// UHR.EXE: the simulated DOS's clock, ticking in place until a key is hit.
#include <string>

#include "dos/behaviours.h"
#include "dos/commands/frame.h"
#include "dos/pc.h"
#include "dos/programs/program_support.h"
#include "fsys/file_system.h"
#include "machine/command_args.h"
#include "platform/keystroke.h"
#include "platform/platform.h"

namespace quorix::dos {

void programs::ShowClock(Pc& pc, Disturbance disturbance) {
  const bool disturbed = disturbance == Disturbance::Disturbed;
  const int tickMs = disturbed ? 1300 : 950;
  auto& console = pc.console;
  console.WriteLine("Hit a key to interrupt");
  const int column = console.CursorColumn();
  const int row = console.CursorRow();
  while (true) {
    const fsys::SimClockTime now = pc.fs.SimTime();
    const int second = disturbed ? Jitter(pc, now.second, 10) : now.second;
    // A disturbed second may be negative: it then goes without the leading 0.
    console.WriteText(commands::TwoDigits(now.hour) + ":" + commands::TwoDigits(now.minute) + ":" +
                      commands::TwoDigits(second));
    pc.platform.Wait(tickMs);
    console.SetCursor(column, row);
    if (pc.platform.KeyPressed()) break;
  }
  // The key that stopped the clock is used up, both codes of an extended one.
  platform::ReadKeystroke(pc.platform);
  console.WriteLine("");
}

void behaviour::Uhr(Pc& pc, const CommandArgs&, bool) { programs::ShowClock(pc, programs::Disturbed(pc)); }

}  // namespace quorix::dos
