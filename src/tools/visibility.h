#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorix::gui {
class TraceBox;
}
namespace quorix::virus {
class Observation;
}

namespace quorix::tools {

// What kind of place a tool asks the visibility rule about.
enum class Place : std::uint8_t { Text, Memory, BootSector, None };

// Whether the tools can see an infection of the active virus at this place:
// never the user-defined virus, and nothing the engine hides from them.
bool VirusVisible(const virus::Observation& virus, Place place);
// Whether a tool that compares checksums sees that a file or boot sector
// changed: it knows no virus, so the user-defined one does not escape it;
// only a resident stealth virus, which shows it the clean contents, does.
bool ChangeVisible(const virus::Observation& virus, Place place);
// The active virus's name as the tools write it: the blanks the catalogue
// fills names with would only wrap a message onto an empty row.
std::string ShownVirusName(const virus::Observation& virus);
// While Trace Mode is on, the boxes that say where a tool missed the virus and why.
void TraceNotDetected(gui::TraceBox& trace, const virus::Observation& virus, Place place,
                      std::string_view text);

}  // namespace quorix::tools
