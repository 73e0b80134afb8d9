// SPIEL.EXE: the number-guessing game, one round after another.
#include "dos/behaviours.h"
#include "dos/command_args.h"
#include "dos/programs/applications.h"
#include "dos/programs/program_support.h"
#include "lab/lab.h"
#include "shell/console.h"

namespace quorix::dos::behaviour {

void Spiel(Lab& lab, const CommandArgs&, bool) {
  lab.console().WriteLine("*** Guessing Numbers ***");
  do {
    lab.console().WriteLine("");
    programs::PlayGuessingGame(lab);
    if (lab.flags.Interrupted()) return;
  } while (programs::AskAgain(lab));
}

}  // namespace quorix::dos::behaviour
