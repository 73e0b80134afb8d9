#pragma once

#include <cstdint>

#include "fsys/sim_date_time.h"
#include "platform/platform.h"

namespace quorix::fsys {

struct SimCalendarDate {
  int year = 0;
  int month = 1;
  int day = 1;
  int weekday = 0;  // 0 = Sunday .. 6 = Saturday
};

struct SimClockTime {
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// The simulated DOS's date and time, kept as offsets from the host clock so
// that it runs on with the real one. The host clock is never set. The
// operations take the host's present moment, so they can be tried with any.
struct SimClock {
  bool dateSet = false;
  bool timeSet = false;
  std::int16_t yearOffset = 0;
  std::int16_t monthOffset = 0;
  std::int16_t dayOffset = 0;
  std::int16_t setWeekday = 0;
  std::int16_t hourOffset = 0;
  std::int16_t minuteOffset = 0;
  std::int16_t secondOffset = 0;

  // Any numbers are accepted; DATE and TIME check their ranges first.
  void SetSimDate(int year, int month, int day, const platform::HostDateTime& host);
  void SetSimTime(int hour, int minute, int second, const platform::HostDateTime& host);

  // Passing midnight before the host does moves the date on one day; the
  // day is normalised by one calendar step only.
  SimCalendarDate SimDate(const platform::HostDateTime& host) const;
  SimClockTime SimTime(const platform::HostDateTime& host) const;
  SimDateTime SimNow(const platform::HostDateTime& host) const;

  // The simulated time has passed midnight before the host's.
  bool PastSimulatedMidnight(const platform::HostDateTime& host) const;
};

// Gregorian day of the week (0 = Sunday) of a valid date from 1980 to 2099,
// else -1.
int WeekdayOf(int year, int month, int day);

}  // namespace quorix::fsys
