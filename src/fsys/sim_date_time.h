#pragma once

#include <cstdint>

namespace quorix::fsys {

// A stamp. Stamps from the clock carry the full year (1992); the preset
// files carry 86 and a fresh root 1978. Listings print the year modulo 100.
struct SimDateTime {
  std::int16_t year = 0;
  std::int16_t month = 1;
  std::int16_t day = 1;
  std::int16_t hour = 0;
  std::int16_t minute = 0;
  std::int16_t second = 0;

  friend bool operator==(const SimDateTime&, const SimDateTime&) = default;
};

// The stamp of a freshly made root directory.
inline constexpr SimDateTime kRootStamp{1978, 1, 1, 12, 0, 0};

}  // namespace quorix::fsys
