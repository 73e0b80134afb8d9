/*
 * Turns a date and time text of fixed width into numbers, and those into the platform's clock
 * value. The checks go from shape to meaning: length and separators, then digits, then calendar
 * and time ranges. The order matters, since the digits are read at fixed places that only the
 * length check guarantees.
 */
#include "app/script/clock_text.h"

#include <chrono>
#include <cstddef>

namespace quorix::script {
namespace {

// The digits at [pos, pos + count) as a number, or -1.
int Digits(std::string_view text, std::size_t pos, std::size_t count) {
  // The caller must keep the range inside the text. At most four digits are asked for, so the
  // value cannot overflow.
  int value = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::optional<ClockText> ParseClockText(std::string_view text) {
  constexpr std::string_view kPattern = "YYYY-MM-DD HH:MM:SS";
  if (text.size() != kPattern.size()) return std::nullopt;
  for (std::size_t i = 0; i < kPattern.size(); ++i) {
    const char p = kPattern[i];
    // Capitals in the pattern stand for digits, which are tested later; the dashes, the space and
    // the colons must match exactly.
    const bool digitWanted = p >= 'A' && p <= 'Z';
    if (!digitWanted && text[i] != p) return std::nullopt;
  }
  ClockText t{Digits(text, 0, 4),  Digits(text, 5, 2),  Digits(text, 8, 2),
              Digits(text, 11, 2), Digits(text, 14, 2), Digits(text, 17, 2)};
  if (t.year < 0 || t.month < 0 || t.day < 0 || t.hour < 0 || t.minute < 0 || t.second < 0) {
    return std::nullopt;
  }
  using namespace std::chrono;
  const year_month_day date{year{t.year}, month{static_cast<unsigned>(t.month)},
                            day{static_cast<unsigned>(t.day)}};
  // ok() knows month lengths and leap years: 1992-02-29 passes, 1993-02-29 does not.
  if (!date.ok() || t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
  return t;
}

platform::HostDateTime ToHostDateTime(const ClockText& t) {
  platform::HostDateTime host;
  host.year = t.year;
  host.month = t.month;
  host.day = t.day;
  host.hour = t.hour;
  host.minute = t.minute;
  host.second = t.second;
  host.hundredths = 0;
  return host;  // the weekday follows from the date on the virtual clock
}

}  // namespace quorix::script
