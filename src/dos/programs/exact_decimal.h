#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorix::dos::programs {

// Exact conversions between a double and decimal text, written here so that
// the browser page needs neither the C library's number formatter nor its
// reader (both large, and the page uses them for nothing else).

// The double nearest to a decimal number, ties to even, as strtod reads it.
// The text is an optional sign, digits with an optional point and fraction
// (at least one digit in all) and an optional exponent ("e" or "E", an
// optional sign, digits). No value for any other text, nor for a number out
// of range: too large for a double, or not zero but nearer to 0 than to the
// smallest double. "-0" is -0.0.
std::optional<double> NearestDouble(std::string_view text);

// The value with three decimals, right-aligned to at least 5 characters,
// exactly as printf's "%5.3f" writes it: rounded half to even on the exact
// binary value ("0.000" for 0.0005, "0.001" for 0.0015 whose double lies
// above it), every digit of a large value ("1000000000000000019884...").
std::string FixedThreeDecimals(double value);

}  // namespace quorix::dos::programs
