// RECHNER.COM: a calculator for one problem after another.
#include "dos/behaviours.h"
#include "dos/command_args.h"
#include "dos/programs/applications.h"
#include "dos/programs/program_support.h"
#include "lab/lab.h"
#include "shell/console.h"

namespace quorix::dos::behaviour {

void Rechner(Lab& lab, const CommandArgs&, bool) {
  const programs::Disturbance disturbance = programs::Disturbed(lab);
  do {
    programs::SolveProblem(lab, disturbance);
    if (lab.flags.Interrupted()) return;
    lab.console().WriteLine("");
  } while (programs::AskAgain(lab));
}

}  // namespace quorix::dos::behaviour
