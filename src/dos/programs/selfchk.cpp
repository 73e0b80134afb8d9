// SELFCHK.EXE: a program that notices when its own file was changed.
#include "dos/behaviours.h"
#include "dos/pc.h"
#include "machine/command_args.h"

namespace quorix::dos::behaviour {

void Selfchk(Pc& pc, const CommandArgs&, bool modified) {
  auto& console = pc.console;
  if (modified) {
    console.WriteLine("Im not ok!");
    console.WriteLine("Runtime error");
  } else {
    console.WriteLine("Hi guys! Im ok.");
  }
  console.WriteLine("");
}

}  // namespace quorix::dos::behaviour
