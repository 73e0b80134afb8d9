// SELFCHK.EXE: a program that notices when its own file was changed.
#include "dos/behaviours.h"
#include "dos/command_args.h"
#include "lab/lab.h"
#include "shell/console.h"

namespace quorix::dos::behaviour {

void Selfchk(Lab& lab, const CommandArgs&, bool modified) {
  auto& console = lab.console();
  if (modified) {
    console.WriteLine("Im not ok!");
    console.WriteLine("Runtime error");
  } else {
    console.WriteLine("Hi guys! Im ok.");
  }
  console.WriteLine("");
}

}  // namespace quorix::dos::behaviour
