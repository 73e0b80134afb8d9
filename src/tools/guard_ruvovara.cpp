// RUVOVARA: the resident watch guard, loaded, unloaded and set by its options.
#include "tools/resident_guards.h"

namespace quorix::tools {

WatcherTool::WatcherTool(const Machine& machine, const VirusFaces& virus, const CommandArgs& args,
                         WatchSettings& settings)
    : StopperTool(machine, virus, args, "+D +F +WF +WS +TSR /R"), settings_(settings) {}

void WatcherTool::Work() {
  unloadRequested_ = HasOption("/R");
  optionD_ = HasOption("+D");
  optionWS_ = HasOption("+WS");
  optionF_ = HasOption("+F");
  optionWF_ = HasOption("+WF");
  optionTSR_ = HasOption("+TSR");
  if (unloadRequested_) {
    UnloadResidentTool(residentName);
  } else if (ResidentToolLoaded(residentName) && lastParamIndex >= 0) {
    WriteLine("");
  } else {
    LoadResidentTool(residentName);
    optionD_ = optionWS_ = optionF_ = optionWF_ = optionTSR_ = true;
  }
  // Each option guards the kind of write it names.
  settings_.deleteGuard = optionD_;
  settings_.formatGuard = optionF_;
  settings_.fileWriteGuard = optionWF_;
  settings_.sectorWriteGuard = optionWS_;
  settings_.stayResidentGuard = optionTSR_;
}

}  // namespace quorix::tools
