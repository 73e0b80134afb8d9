// The two behaviours of preset files that are no simulated program.
#include "dos/behaviours.h"
#include "dos/pc.h"
#include "fsys/messages.h"

namespace quorix::dos::behaviour {

void NotSimulated(Pc& pc, const CommandArgs&, bool) {
  pc.console.WriteLine("(this program is not simulated)");
}

void NotAProgram(Pc& pc, const CommandArgs&, bool) { pc.console.WriteLine(fsys::message::kBadCommand); }

}  // namespace quorix::dos::behaviour
