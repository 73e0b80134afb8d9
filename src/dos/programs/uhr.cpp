// UHR.EXE: the simulated DOS's clock, ticking in place until a key is hit.
#include <string>

#include "dos/behaviours.h"
#include "dos/command_args.h"
#include "dos/commands/frame.h"
#include "dos/programs/program_support.h"
#include "fsys/file_system.h"
#include "lab/lab.h"
#include "platform/platform.h"
#include "shell/console.h"

namespace quorix::dos {

void programs::ShowClock(Lab& lab, Disturbance disturbance) {
  const bool disturbed = disturbance == Disturbance::Disturbed;
  const int tickMs = disturbed ? 1300 : 950;
  auto& console = lab.console();
  console.WriteLine("Hit a key to interrupt");
  const int column = console.CursorColumn();
  const int row = console.CursorRow();
  while (true) {
    const fsys::SimClockTime now = lab.fs().SimTime();
    const int second = disturbed ? Jitter(lab, now.second, 10) : now.second;
    // A disturbed second may be negative: it then goes without the leading 0.
    console.WriteText(commands::TwoDigits(now.hour) + ":" + commands::TwoDigits(now.minute) + ":" +
                      commands::TwoDigits(second));
    lab.platform.Wait(tickMs);
    console.SetCursor(column, row);
    if (lab.platform.KeyPressed()) break;
  }
  // An extended key is two codes; its scan code must not reach the next input.
  if (lab.platform.ReadKey() == platform::key::kExtended) lab.platform.ReadKey();
  console.WriteLine("");
}

void behaviour::Uhr(Lab& lab, const CommandArgs&, bool) {
  programs::ShowClock(lab, programs::Disturbed(lab));
}

}  // namespace quorix::dos
