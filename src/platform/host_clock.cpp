/*
 * Reads the system clock, once as local calendar fields with hundredths and once as a raw tick
 * count for seeding.
 */
#include "platform/host_clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace quorix::platform {

HostDateTime HostNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // Taken from the same reading as the seconds, so the fraction belongs to them; a remainder of
  // 987 ms gives 98 hundredths.
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  HostDateTime t;
  t.year = local.tm_year + 1900;
  t.month = local.tm_mon + 1;
  t.day = local.tm_mday;
  t.weekday = local.tm_wday;
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  t.second = std::min(local.tm_sec, 59);
  t.hundredths = static_cast<int>(ms / 10);
  return t;
}

std::uint64_t HostClockSeed() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace quorix::platform
