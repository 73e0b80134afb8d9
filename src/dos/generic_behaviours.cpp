// The two behaviours of preset files that are no simulated program.
#include "dos/behaviours.h"
#include "dos/pc.h"

namespace quorix::dos::behaviour {

void NotSimulated(Pc& pc, const CommandArgs&, bool) {
  pc.console.WriteLine("(this program is not simulated)");
}

void NotAProgram(Pc& pc, const CommandArgs&, bool) { pc.console.WriteLine("Bad command or file name"); }

}  // namespace quorix::dos::behaviour
