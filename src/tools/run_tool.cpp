// Which tool a program file starts.
#include "machine/command_args.h"
#include "tools/checker_zirerazu.h"
#include "tools/cleaner_rodizada.h"
#include "tools/resident_guards.h"
#include "tools/scanner_rovevuz.h"
#include "tools/signer_zoradode.h"
#include "tools/tools.h"

namespace quorix::tools {

// A tool object lives for one run of its program.
void Tools::Run(fsys::ProgramBehaviour tool, const CommandArgs& args) {
  using fsys::ProgramBehaviour;
  // Only the watch guard is handed watch_, by reference: the guard options it sets must outlast
  // the tool object, since WatchCheck consults them at later writes. The other tools get just the
  // machine, the virus and their arguments.
  switch (tool) {
    case ProgramBehaviour::Rovevuz:
      ScannerTool(machine_, virus_, args).Run();
      break;
    case ProgramBehaviour::Zoradode:
      SignerTool(machine_, virus_, args).Run();
      break;
    case ProgramBehaviour::Rodizada:
      CleanerTool(machine_, virus_, args).Run();
      break;
    case ProgramBehaviour::Zirerazu:
      CheckerTool(machine_, virus_, args).Run();
      break;
    case ProgramBehaviour::Vivirir:
      StopperTool(machine_, virus_, args).Run();
      break;
    case ProgramBehaviour::Ruvovara:
      WatcherTool(machine_, virus_, args, watch_).Run();
      break;
    // A behaviour that names none of these tools is ignored without a message.
    default:
      break;
  }
}

}  // namespace quorix::tools
