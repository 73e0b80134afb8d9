// Behaviours whose programs are still to be built. Each one moves to its own
// file when its program is written; until then running the file does nothing.
#include "dos/behaviours.h"
#include "dos/command_args.h"

namespace quorix::dos::behaviour {

void Rovevuz(Lab&, const CommandArgs&, bool) {}
void Zoradode(Lab&, const CommandArgs&, bool) {}
void Rodizada(Lab&, const CommandArgs&, bool) {}
void Zirerazu(Lab&, const CommandArgs&, bool) {}
void Vivirir(Lab&, const CommandArgs&, bool) {}
void Ruvovara(Lab&, const CommandArgs&, bool) {}

}  // namespace quorix::dos::behaviour
