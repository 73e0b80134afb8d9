#pragma once

#include <optional>
#include <string_view>

namespace quorix::dos::programs {

// A decimal number as the calculator reads one: an optional sign, digits with
// an optional fraction, an optional exponent, nothing else. No value for
// anything else, and for a number too large for a real.
std::optional<double> ReadReal(std::string_view text);

// A typed guess: leading blanks, an optional sign and digits, nothing after
// them; 0 when the text is no whole number. Numbers too large for an int come
// out as the largest (or smallest) int, so that they still compare as large.
int ReadWholeNumber(std::string_view text);

}  // namespace quorix::dos::programs
