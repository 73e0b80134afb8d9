// RECHNER.COM: a calculator for one problem after another.
#include "dos/behaviours.h"
#include "dos/pc.h"
#include "dos/programs/applications.h"
#include "dos/programs/program_support.h"
#include "machine/command_args.h"

namespace quorix::dos::behaviour {

void Rechner(Pc& pc, const CommandArgs&, bool) {
  do {
    // Asked anew for each problem: a menu command between two may have
    // removed the virus from memory.
    programs::SolveProblem(pc, programs::Disturbed(pc));
    if (pc.flags.Interrupted()) return;
    pc.console.WriteLine("");
  } while (programs::AskAgain(pc));
}

}  // namespace quorix::dos::behaviour
