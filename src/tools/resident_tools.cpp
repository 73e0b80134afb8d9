// The resident tools' entries in main memory, with their messages.
#include <string>

#include "memory/memory.h"
#include "tools/tool_framework.h"

namespace quorix::tools {
namespace {

std::string EntryOf(std::string_view name) { return std::string(name) + " TSR"; }

}  // namespace

bool AntivirusTool::ResidentToolLoaded(std::string_view name) const {
  return machine_.memory.IsResidentLoaded(EntryOf(name));
}

void AntivirusTool::LoadResidentTool(std::string_view name) {
  if (ResidentToolLoaded(name)) {
    WriteLineBlank(std::string(name) + " has been already loaded.");
    return;
  }
  // The watch guard is asked here and may take the entry out again; it has
  // then said all there is to say.
  machine_.memory.LoadResident(EntryOf(name), memory::Residence::Tsr);
  if (!ResidentToolLoaded(name)) return;
  WriteLine(std::string(name) + " has been loaded in memory.");
  WriteLine("");
}

void AntivirusTool::UnloadResidentTool(std::string_view name) {
  if (!ResidentToolLoaded(name)) {
    WriteLine("No previously loaded " + std::string(name) + " to");
    WriteLineBlank("unload.");
    return;
  }
  machine_.memory.UnloadResident(EntryOf(name));
  if (ResidentToolLoaded(name)) return;
  WriteText(name);
  WriteLine(" has been unloaded from");
  WriteLine("memory.");
  WriteLine("");
}

}  // namespace quorix::tools
