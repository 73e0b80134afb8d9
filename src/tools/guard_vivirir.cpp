// VIVIRIR: the resident stopper of infected programs, loaded and unloaded.
#include "tools/resident_guards.h"

namespace quorix::tools {

// Loads the resident stopper, or unloads it with /R, through the shared resident-tool methods. The
// public constructor allows /R alone, while the protected one lets a derived tool bring its own
// option list; both refuse paths.
StopperTool::StopperTool(const Machine& machine, const VirusFaces& virus, const CommandArgs& args)
    : StopperTool(machine, virus, args, "/R") {}

StopperTool::StopperTool(const Machine& machine, const VirusFaces& virus, const CommandArgs& args,
                         std::string_view allowed)
    : AntivirusTool(machine, virus, args, allowed, Paths::Refused) {}

void StopperTool::Work() {
  unloadRequested_ = HasOption("/R");
  if (unloadRequested_) {
    UnloadResidentTool(residentName);
  } else {
    LoadResidentTool(residentName);
  }
  WriteLine("");
}

}  // namespace quorix::tools
