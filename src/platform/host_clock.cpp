#include "platform/host_clock.h"

#include <algorithm>
#include <ctime>

namespace quorix::platform {
namespace {

// The C library's clock: the standard one would bring the page the
// system_error it throws when the clock fails (this one then reads zero).
std::timespec RealTime() {
  std::timespec now{};
  std::timespec_get(&now, TIME_UTC);
  return now;
}

}  // namespace

HostDateTime HostNow() {
  const std::timespec now = RealTime();
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  HostDateTime t;
  t.year = local.tm_year + 1900;
  t.month = local.tm_mon + 1;
  t.day = local.tm_mday;
  t.weekday = local.tm_wday;
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  t.second = std::min(local.tm_sec, 59);
  t.hundredths = static_cast<int>(now.tv_nsec / 10'000'000);
  return t;
}

std::uint64_t HostClockSeed() {
  const std::timespec now = RealTime();
  return static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000 + static_cast<std::uint64_t>(now.tv_nsec);
}

}  // namespace quorix::platform
