// COUNTER.EXE: counts to 50 in place, four times slower when disturbed.
#include <string>

#include "dos/behaviours.h"
#include "dos/command_args.h"
#include "dos/programs/program_support.h"
#include "lab/lab.h"
#include "shell/console.h"

namespace quorix::dos {

void programs::Count(Lab& lab, Disturbance disturbance) {
  constexpr int kLast = 50;
  const int stepMs = disturbance == Disturbance::Disturbed ? 400 : 100;
  auto& console = lab.console();
  console.WriteText("counter: ");
  const int column = console.CursorColumn();
  const int row = console.CursorRow();
  for (int i = 1; i <= kLast; ++i) {
    console.SetCursor(column, row);
    console.WriteText(std::to_string(i));
    lab.platform.Wait(stepMs);
  }
  console.WriteLine("");
}

void behaviour::Counter(Lab& lab, const CommandArgs&, bool) {
  programs::Count(lab, programs::Disturbed(lab));
}

}  // namespace quorix::dos
