// The two behaviours of preset files that are no simulated program.
#include "dos/behaviours.h"
#include "lab/lab.h"
#include "shell/console.h"

namespace quorix::dos::behaviour {

void NotSimulated(Lab& lab, const CommandArgs&, bool) { lab.console().WriteLine("(this program is not simulated)"); }

void NotAProgram(Lab& lab, const CommandArgs&, bool) { lab.console().WriteLine("Bad command or file name"); }

}  // namespace quorix::dos::behaviour
