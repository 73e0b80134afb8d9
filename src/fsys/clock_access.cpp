// The simulated clock against the host clock of the platform.
#include "fsys/file_system.h"
#include "lab/lab.h"

namespace quorix::fsys {

void FileSystem::SetSimDate(int year, int month, int day) {
  clock.SetSimDate(year, month, day, lab_.platform.Now());
}

void FileSystem::SetSimTime(int hour, int minute, int second) {
  clock.SetSimTime(hour, minute, second, lab_.platform.Now());
}

SimCalendarDate FileSystem::SimDate() { return clock.SimDate(lab_.platform.Now()); }
SimClockTime FileSystem::SimTime() { return clock.SimTime(lab_.platform.Now()); }

// One reading of the host clock, so that date and time belong together.
SimDateTime FileSystem::SimNow() { return clock.SimNow(lab_.platform.Now()); }

}  // namespace quorix::fsys
