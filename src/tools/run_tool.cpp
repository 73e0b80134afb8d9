// Which tool a program file starts.
#include "machine/command_args.h"
#include "tools/tools.h"

namespace quorix::tools {

// The tools' programs are still to be built: until then starting one does
// nothing beyond what the DOS does for every program.
void Tools::Run(fsys::ProgramBehaviour, const CommandArgs&) {}

}  // namespace quorix::tools
