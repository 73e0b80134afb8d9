/*
 * Keeps host time as an origin plus the elapsed virtual milliseconds, and converts between that
 * sum and calendar fields. Advancing changes the elapsed part and setting the clock changes the
 * origin, so neither disturbs the other.
 */
#include "platform/headless/virtual_clock.h"

#include <algorithm>

namespace quorix::platform {
namespace {

using std::chrono::milliseconds;
using std::chrono::sys_days;
using std::chrono::sys_time;

// Fields beyond their range carry over (day 32 is the next month's first);
// a month outside 1..12 is held to the nearest one.
sys_time<milliseconds> ToTimePoint(const HostDateTime& t) {
  using namespace std::chrono;
  const unsigned month = static_cast<unsigned>(std::clamp(t.month, 1, 12));
  const sys_days first = sys_days{year{t.year} / std::chrono::month{month} / 1};
  // Adding days to the first of the month carries an overlong day: January 32 is January 1 plus 31
  // days, February 1. The given weekday is not used.
  return first + days{t.day - 1} + hours{t.hour} + minutes{t.minute} + seconds{t.second} +
         milliseconds{t.hundredths * 10};
}

HostDateTime FromTimePoint(sys_time<milliseconds> tp) {
  using namespace std::chrono;
  // Floor rounds towards the earlier day, so the time of day stays non-negative before 1970 too.
  const sys_days date = floor<days>(tp);
  const year_month_day ymd{date};
  const hh_mm_ss<milliseconds> time{tp - date};
  HostDateTime t;
  t.year = static_cast<int>(ymd.year());
  t.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  t.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  t.weekday = static_cast<int>(weekday{date}.c_encoding());
  t.hour = static_cast<int>(time.hours().count());
  t.minute = static_cast<int>(time.minutes().count());
  t.second = static_cast<int>(time.seconds().count());
  t.hundredths = static_cast<int>(time.subseconds().count() / 10);
  return t;
}

}  // namespace

VirtualClock::VirtualClock(const HostDateTime& start) : origin_(ToTimePoint(start)) {}

HostDateTime VirtualClock::Now() const { return FromTimePoint(origin_ + milliseconds{elapsedMs_}); }

// Taking off the elapsed time makes Now return the given time at once, while waits measured in
// elapsed milliseconds keep their ends.
void VirtualClock::Set(const HostDateTime& now) { origin_ = ToTimePoint(now) - milliseconds{elapsedMs_}; }

std::int64_t VirtualClock::EpochMs() const {
  return (origin_ + milliseconds{elapsedMs_}).time_since_epoch().count();
}

}  // namespace quorix::platform
