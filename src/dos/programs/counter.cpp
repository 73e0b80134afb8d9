// COUNTER.EXE: counts to 50 in place, four times slower when disturbed.
#include <string>

#include "dos/behaviours.h"
#include "dos/pc.h"
#include "dos/programs/program_support.h"
#include "machine/command_args.h"

namespace quorix::dos {

void programs::Count(Pc& pc, Disturbance disturbance) {
  constexpr int kLast = 50;
  // Fifty steps take 5 seconds at 100 ms and 20 seconds at 400 ms.
  const int stepMs = disturbance == Disturbance::Disturbed ? 400 : 100;
  auto& console = pc.console;
  console.WriteText("counter: ");
  // The position is read after the label is written, so each number lands on the one before. The
  // numbers never get shorter, so no old digit is left standing.
  const int column = console.CursorColumn();
  const int row = console.CursorRow();
  for (int i = 1; i <= kLast; ++i) {
    console.SetCursor(column, row);
    console.WriteText(std::to_string(i));
    pc.platform.Wait(stepMs);
  }
  console.WriteLine("");
}

void behaviour::Counter(Pc& pc, const CommandArgs&, bool) { programs::Count(pc, programs::Disturbed(pc)); }

}  // namespace quorix::dos
