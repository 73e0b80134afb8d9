// SPIEL.EXE: the number-guessing game, one round after another.
#include "dos/behaviours.h"
#include "dos/pc.h"
#include "dos/programs/applications.h"
#include "dos/programs/program_support.h"
#include "machine/command_args.h"

namespace quorix::dos::behaviour {

void Spiel(Pc& pc, const CommandArgs&, bool) {
  pc.console.WriteLine("*** Guessing Numbers ***");
  do {
    pc.console.WriteLine("");
    programs::PlayGuessingGame(pc);
    if (pc.flags.Interrupted()) return;
  } while (programs::AskAgain(pc));
}

}  // namespace quorix::dos::behaviour
