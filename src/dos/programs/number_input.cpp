#include "dos/programs/number_input.h"

#include <charconv>
#include <limits>
#include <string>
#include <system_error>

#include "dos/programs/exact_decimal.h"

namespace quorix::dos::programs {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Read here rather than with strtod, whose scanner the browser page would
// carry for this alone (the floating-point from_chars is not in its library).
std::optional<double> ReadReal(std::string_view text) { return NearestDouble(text); }

int ReadWholeNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return 0;
  for (const char c : text) {
    if (!IsDigit(c)) return 0;
  }
  int value = 0;
  const std::string signedDigits = (negative ? "-" : "") + std::string(text);
  const auto result = std::from_chars(signedDigits.data(), signedDigits.data() + signedDigits.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
  }
  return value;
}

}  // namespace quorix::dos::programs
