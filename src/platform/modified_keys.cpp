#include "platform/modified_keys.h"

#include <array>

#include "platform/platform.h"

namespace quorix::platform {

std::optional<int> ModifiedDigitScan(int digit, bool ctrl, bool alt, bool shift) {
  if (digit < 0 || digit > 9 || ctrl == alt) return std::nullopt;
  // The old keyboard counted from 1 to 9 and put 0 last.
  const int place = digit == 0 ? 9 : digit - 1;
  if (alt) return (shift ? key::kScanShiftAlt1 : key::kScanAlt1) + place;
  return key::kScanCtrl1 + place;
}

std::optional<int> AltLetterScan(int letter) {
  // Where the letters lie on the old keyboard: its scan codes A to Z.
  static constexpr std::array<int, 26> kScans{30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                              49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  if (letter < 0 || letter >= 26) return std::nullopt;
  return kScans[static_cast<std::size_t>(letter)];
}

}  // namespace quorix::platform
