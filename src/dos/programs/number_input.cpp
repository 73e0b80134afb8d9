#include "dos/programs/number_input.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

namespace quorix::dos::programs {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t at) {
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at;
}

// Only the shapes a decimal number may take, so that strtod never sees
// "inf", "nan" or a hexadecimal float.
bool IsDecimalNumber(std::string_view text) {
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  const std::size_t intStart = at;
  at = SkipDigits(text, at);
  bool digits = at > intStart;
  if (at < text.size() && text[at] == '.') {
    const std::size_t fracStart = ++at;
    at = SkipDigits(text, at);
    digits = digits || at > fracStart;
  }
  if (!digits) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::size_t expStart = at;
    at = SkipDigits(text, at);
    if (at == expStart) return false;
  }
  return at == text.size();
}

}  // namespace

std::optional<double> ReadReal(std::string_view text) {
  if (!IsDecimalNumber(text)) return std::nullopt;
  // strtod rather than the floating-point from_chars, which Emscripten's
  // library lacks; the program sets no locale, so the point is '.'. Out of
  // range, as from_chars says: too large, or a non-zero number that became 0.
  const std::string digits(text);
  errno = 0;
  char* end = nullptr;
  const double value = std::strtod(digits.c_str(), &end);
  if (end != digits.c_str() + digits.size()) return std::nullopt;
  if (std::isinf(value)) return std::nullopt;
  if (value == 0 && errno == ERANGE) return std::nullopt;
  return value;
}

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
