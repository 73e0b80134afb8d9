#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fsys/paths.h"

namespace quorix {
struct CommandArgs;
}
namespace quorix::dos {
struct Pc;
}
namespace quorix::fsys {
class SimDisk;
struct SimDateTime;
}  // namespace quorix::fsys

namespace quorix::dos {

namespace commands {

// Where a resident directory virus gets its chance at the resolved directory:
// MD gives it before the check for a pending event, the others after it, and
// the second name of REN not at all.
enum class VirusHook { BeforeEventCheck, AfterEventCheck, None };

// What the drive does once the argument is resolved: flash once, stay lit for
// a listing (the caller puts it out), or nothing yet.
enum class Access { Flash, LightStaysOn, None };

// Resolves argument k (an empty word is the current drive and directory):
// none when the command must end, because an event is pending or the drive
// is invalid ("Invalid drive" already written). The directory may be none.
std::optional<fsys::ResolvedArg> ResolveArgument(Pc& pc, const CommandArgs& args, int k, VirusHook hook,
                                                 Access access);

void WriteLine(Pc& pc, std::string_view text);

// Listing formats: 28.05.86, "12.00" / " 9.05", and a number right-aligned.
std::string ListingDate(const fsys::SimDateTime& stamp);
std::string ListingTime(const fsys::SimDateTime& stamp);
std::string RightAligned(long long number, int width);
std::string PaddedRight(std::string_view text, std::size_t width);
// A leading 0 below 10 ("05"); a negative number goes without it ("-5").
std::string TwoDigits(int n);

}  // namespace commands
}  // namespace quorix::dos
