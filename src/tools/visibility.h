#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorix::gui {
class TraceBox;
}
namespace quorix::virus {
class Engine;
}

namespace quorix::tools {

// What kind of place a tool asks the visibility rule about.
enum class Place : std::uint8_t { Text, Memory, BootSector, None };

// Whether the tools can see an infection of the active virus at this place:
// never the user-defined virus, and no file or boot sector while a stealth
// virus is resident.
bool VirusVisible(const virus::Engine& engine, Place place);
// The active virus's name as the tools write it: the blanks the catalogue
// fills names with would only wrap a message onto an empty row.
std::string ShownVirusName(const virus::Engine& engine);
// While Trace Mode is on, the boxes that say where a tool missed the virus and why.
void TraceNotDetected(gui::TraceBox& trace, const virus::Engine& engine, Place place, std::string_view text);

}  // namespace quorix::tools
