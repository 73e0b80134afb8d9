// Whether the tools can see an infection at all, and the boxes that explain a miss.
#include "tools/visibility.h"

#include <string>

#include "gui/trace_box.h"
#include "tools/tool_framework.h"
#include "virus/engine.h"
#include "virus/virus_entry.h"

namespace quorix::tools {
namespace {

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

// A resident stealth virus hides what it infected, not itself.
bool HiddenByStealth(const virus::Engine& engine, Place place) {
  const virus::VirusEntry* active = engine.ActiveVirus();
  return active != nullptr && active->Has(virus::VirusFeature::Stealth) && engine.IsResident() &&
         place != Place::Memory;
}

}  // namespace

std::string ShownVirusName(const virus::Engine& engine) {
  std::string name(engine.ActiveName());
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}

bool VirusVisible(const virus::Engine& engine, Place place) {
  if (engine.ActiveVirus() == nullptr) return true;
  if (engine.ActiveIsUserVirus()) return false;
  return !HiddenByStealth(engine, place);
}

void TraceNotDetected(gui::TraceBox& trace, const virus::Engine& engine, Place place, std::string_view text) {
  const virus::VirusEntry* active = engine.ActiveVirus();
  if (!trace.TraceMode() || active == nullptr) return;
  const std::string named = "\"" + ShownVirusName(engine) + "\" not detected " + Where(place, text);
  if (engine.ActiveIsUserVirus()) trace.Show("", named, "");
  if (HiddenByStealth(engine, place))
    trace.Show(named + ",", "because virus is STEALTH virus", " and virus is resident.");
}

bool AntivirusTool::VirusActiveNow() const { return engine_.IsResident() || engine_.InterpreterInfected(); }
bool AntivirusTool::VirusVisible(Place place) const { return tools::VirusVisible(engine_, place); }
void AntivirusTool::MissedVirus(Place place, std::string_view text) {
  TraceNotDetected(machine_.trace, engine_, place, text);
}

}  // namespace quorix::tools
