#include "fsys/sim_clock.h"

#include <chrono>

namespace quorix::fsys {

namespace {

// Floor division and modulo: the same as the plain ones for the values DATE
// and TIME let through, and still a valid field for any other.
int FloorDiv(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }
int FloorMod(int a, int b) { return a - FloorDiv(a, b) * b; }

// February has 29 days in every fourth year (the simulated DOS knows no
// century rule).
int MonthLength(int year, int month) {
  static constexpr int kLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && year % 4 == 0) return 29;
  return kLength[month - 1];
}

}  // namespace

int WeekdayOf(int year, int month, int day) {
  if (year < 1980 || year > 2099 || month < 1 || month > 12 || day < 1 || day > 31) return -1;
  const std::chrono::year_month_day date{std::chrono::year{year},
                                         std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(day)}};
  if (!date.ok()) return -1;
  return static_cast<int>(std::chrono::weekday{std::chrono::sys_days{date}}.c_encoding());
}

void SimClock::SetSimDate(int year, int month, int day, const platform::HostDateTime& host) {
  // The date typed is the simulated today: past simulated midnight SimDate
  // adds a day to the host's, which must not move the date just set.
  const int wrap = PastSimulatedMidnight(host) ? 1 : 0;
  yearOffset = static_cast<std::int16_t>(year - host.year);
  monthOffset = static_cast<std::int16_t>(month - host.month);
  dayOffset = static_cast<std::int16_t>(day - host.day - wrap);
  dateSet = true;
  const int weekday = WeekdayOf(year, month, day);
  setWeekday = static_cast<std::int16_t>(FloorMod((weekday >= 0 ? weekday : host.weekday) - wrap, 7));
}

void SimClock::SetSimTime(int hour, int minute, int second, const platform::HostDateTime& host) {
  // SimDate depends on the time only through simulated midnight: when the
  // new time leaves it, the day (and weekday) it added is moved into the
  // date, so that the date shown stays.
  const int wrapBefore = PastSimulatedMidnight(host) ? 1 : 0;
  hourOffset = static_cast<std::int16_t>(hour - host.hour);
  minuteOffset = static_cast<std::int16_t>(minute - host.minute);
  secondOffset = static_cast<std::int16_t>(second - host.second);
  timeSet = true;
  const int shift = wrapBefore - (PastSimulatedMidnight(host) ? 1 : 0);
  if (shift == 0) return;
  if (!dateSet) setWeekday = static_cast<std::int16_t>(host.weekday);  // the offsets are still zero
  dateSet = true;
  dayOffset = static_cast<std::int16_t>(dayOffset + shift);
  setWeekday = static_cast<std::int16_t>(FloorMod(setWeekday + shift, 7));
}

bool SimClock::PastSimulatedMidnight(const platform::HostDateTime& host) const {
  const int simHour = SimTime(host).hour;
  const std::int32_t offset = (static_cast<std::int32_t>(hourOffset) * 60 + minuteOffset) * 60 + secondOffset;
  return simHour < host.hour && offset > 0;
}

SimClockTime SimClock::SimTime(const platform::HostDateTime& host) const {
  if (!timeSet) return {host.hour, host.minute, host.second};
  SimClockTime time;
  int t = host.second + secondOffset + 60;
  time.second = FloorMod(t, 60);
  int carry = FloorDiv(t, 60) - 1;
  t = host.minute + carry + minuteOffset + 60;
  time.minute = FloorMod(t, 60);
  carry = FloorDiv(t, 60) - 1;
  // The carry into the day is dropped; SimDate accounts for midnight.
  t = host.hour + carry + hourOffset + 24;
  time.hour = FloorMod(t, 24);
  return time;
}

SimCalendarDate SimClock::SimDate(const platform::HostDateTime& host) const {
  if (!dateSet && !timeSet) return {host.year, host.month, host.day, host.weekday};

  const bool wrapped = PastSimulatedMidnight(host);
  const int hostDay = host.day + (wrapped ? 1 : 0);

  SimCalendarDate date;
  const int baseWeekday = dateSet ? setWeekday : host.weekday;
  date.weekday = FloorMod(baseWeekday + (wrapped ? 1 : 0), 7);

  int year = host.year + (dateSet ? yearOffset : 0);
  const int mo = host.month + (dateSet ? monthOffset : 0);
  int month = FloorMod(mo - 1, 12) + 1;
  year += FloorDiv(mo - 1, 12);

  const int da = hostDay + (dateSet ? dayOffset : 0);
  // One step of calendar normalisation only.
  if (da < 1) {
    if (--month < 1) {
      month = 12;
      --year;
    }
    date.day = da + MonthLength(year, month);
  } else if (const int length = MonthLength(year, month); da > length) {
    date.day = da - length;
    if (++month > 12) {
      month = 1;
      ++year;
    }
  } else {
    date.day = da;
  }
  date.year = year;
  date.month = month;
  return date;
}

SimDateTime SimClock::SimNow(const platform::HostDateTime& host) const {
  const SimCalendarDate date = SimDate(host);
  const SimClockTime time = SimTime(host);
  return SimDateTime{static_cast<std::int16_t>(date.year),   static_cast<std::int16_t>(date.month),
                     static_cast<std::int16_t>(date.day),    static_cast<std::int16_t>(time.hour),
                     static_cast<std::int16_t>(time.minute), static_cast<std::int16_t>(time.second)};
}

}  // namespace quorix::fsys
