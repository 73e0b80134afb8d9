// RECHNER.COM: a calculator for one problem after another.
#include "dos/behaviours.h"
#include "dos/command_args.h"
#include "dos/programs/applications.h"
#include "dos/programs/program_support.h"
#include "lab/lab.h"
#include "shell/console.h"

namespace quorix::dos::behaviour {

void Rechner(Lab& lab, const CommandArgs&, bool) {
  do {
    // Asked anew for each problem: a menu command between two may have
    // removed the virus from memory.
    programs::SolveProblem(lab, programs::Disturbed(lab));
    if (lab.flags.Interrupted()) return;
    lab.console().WriteLine("");
  } while (programs::AskAgain(lab));
}

}  // namespace quorix::dos::behaviour
