// The simulated clock against the host clock of the platform.
#include "fsys/file_system.h"
#include "platform/platform.h"

namespace quorix::fsys {

void FileSystem::SetSimDate(int year, int month, int day) {
  clock.SetSimDate(year, month, day, platform_.Now());
}

void FileSystem::SetSimTime(int hour, int minute, int second) {
  clock.SetSimTime(hour, minute, second, platform_.Now());
}

SimCalendarDate FileSystem::SimDate() { return clock.SimDate(platform_.Now()); }
SimClockTime FileSystem::SimTime() { return clock.SimTime(platform_.Now()); }

// One reading of the host clock, so that date and time belong together.
SimDateTime FileSystem::SimNow() { return clock.SimNow(platform_.Now()); }

}  // namespace quorix::fsys
