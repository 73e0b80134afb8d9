#pragma once

#include <chrono>
#include <cstdint>

#include "platform/platform.h"

namespace quorix::platform {

// The host clock of a run without a window: a start date and time plus the
// virtual milliseconds that have passed since, on the real calendar.
class VirtualClock {
 public:
  explicit VirtualClock(const HostDateTime& start);

  void Advance(std::int64_t milliseconds) { elapsedMs_ += milliseconds; }
  std::int64_t ElapsedMs() const { return elapsedMs_; }

  HostDateTime Now() const;
  // The host clock jumps to now; the elapsed virtual time is kept.
  void Set(const HostDateTime& now);
  // Milliseconds since 1970-01-01 00:00:00 of the current host time.
  std::int64_t EpochMs() const;

 private:
  using TimePoint = std::chrono::sys_time<std::chrono::milliseconds>;

  TimePoint origin_;  // the host time at elapsed 0
  std::int64_t elapsedMs_ = 0;
};

}  // namespace quorix::platform
