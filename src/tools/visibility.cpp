// Whether the tools can see an infection at all, and the boxes that explain a miss.
#include "tools/visibility.h"

#include <string>

#include "gui/trace_box.h"
#include "tools/tool_framework.h"
#include "virus/observation.h"
#include "virus/virus_entry.h"

namespace quorix::tools {
namespace {

// Only Place::Text uses the text; Place::None ends as a bare "in ".
std::string Where(Place place, std::string_view text) {
  switch (place) {
    case Place::Text:
      return "in " + std::string(text);
    case Place::Memory:
      return "in memory";
    case Place::BootSector:
      return "in boot sector";
    case Place::None:
      break;
  }
  return "in ";
}

// Only memory is no place on a disk.
bool HiddenFromTools(const virus::Observation& virus, Place place) {
  // The null test comes first, so nothing counts as hidden without an active virus. Text,
  // BootSector and None all ask about the disk.
  return virus.ActiveVirus() != nullptr &&
         virus.Hides(place == Place::Memory ? virus::Place::Memory : virus::Place::Disk);
}

}  // namespace

std::string ShownVirusName(const virus::Observation& virus) {
  std::string name(virus.ActiveName());
  // For a name of blanks only, the search gives npos, and npos + 1 wraps to 0, so the whole name
  // is erased.
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}

// The user-defined virus is ruled out before hiding is considered, so it is missed even where
// nothing hides it.
bool VirusVisible(const virus::Observation& virus, Place place) {
  if (virus.ActiveVirus() == nullptr) return true;
  if (virus.ActiveIsUserVirus()) return false;
  return !HiddenFromTools(virus, place);
}

bool ChangeVisible(const virus::Observation& virus, Place place) { return !HiddenFromTools(virus, place); }

void TraceNotDetected(gui::TraceBox& trace, const virus::Observation& virus, Place place,
                      std::string_view text) {
  const virus::VirusEntry* active = virus.ActiveVirus();
  if (!trace.TraceMode() || active == nullptr) return;
  const std::string named = "\"" + ShownVirusName(virus) + "\" not detected " + Where(place, text);
  // The two tests are independent: a user-defined virus that is also hidden brings up both boxes,
  // and a listed virus that is not hidden brings up none.
  if (virus.ActiveIsUserVirus()) trace.Show("", named, "");
  if (HiddenFromTools(virus, place))
    trace.Show(named + ",", "because virus is STEALTH virus", " and virus is resident.");
}

bool AntivirusTool::VirusActiveNow() const { return virus_.observation.InMemory(); }
// The tools:: prefix is needed, because inside the class the plain name finds the member, which
// takes no observation.
bool AntivirusTool::VirusVisible(Place place) const { return tools::VirusVisible(virus_.observation, place); }
bool AntivirusTool::ChangeVisible(Place place) const {
  return tools::ChangeVisible(virus_.observation, place);
}
// Trace Mode and the active virus are tested in TraceNotDetected, so callers need not check them
// first.
void AntivirusTool::MissedVirus(Place place, std::string_view text) {
  TraceNotDetected(machine_.trace, virus_.observation, place, text);
}

}  // namespace quorix::tools
