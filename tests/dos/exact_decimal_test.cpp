#include "dos/programs/exact_decimal.h"

#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ios>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace quorix::dos::programs {
namespace {

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kSmallest = std::numeric_limits<double>::denorm_min();

// The same number written out to far more digits than are kept.
std::string Long(const std::string& mantissa, std::size_t zeros, const std::string& tail) {
  return mantissa + std::string(zeros, '0') + tail;
}

TEST(ExactDecimal, ReadsTheNearestDouble) {
  struct Case {
    std::string text;
    std::optional<double> value;
  };
  const std::vector<Case> cases = {
      {"0.0005", 0.0005},
      {"2.0005", 2.0005},
      {"1e-3", 1e-3},
      {"0.1", 0.1},
      {"5.", 5.0},
      {".5", 0.5},
      {"+.5e+1", 5.0},
      {"-2.5E-1", -0.25},
      {"000000123.4500", 123.45},
      {"0.000000000000000000000000000001234", 1.234e-30},
      {"1e+0002", 100.0},
      {"9007199254740992", 9007199254740992.0},
      {"9007199254740993", 9007199254740992.0},  // halfway: to the even one below
      {"9007199254740995", 9007199254740996.0},  // halfway: to the even one above
      {"9007199254740993.00000000000000000001", 9007199254740994.0},
      {"1.00000000000000011102230246251565404236316680908203125", 1.0},  // 1 + 2^-53, halfway
      // the same halfway point with a 1 at digit 900: just above it
      {Long("1.00000000000000011102230246251565404236316680908203125", 850, "1"), 1.0000000000000002},
      {Long("0.", 1000, "1e1001"), 1.0},  // leading zeros beyond any kept digit
      {Long("1", 1000, "e-1000"), 1.0},
      {"2.2250738585072011e-308", 2.2250738585072011e-308},  // the largest subnormal
      {"2.2250738585072012e-308", 2.2250738585072014e-308},  // the smallest normal
      {"4.9406564584124654e-324", kSmallest},
      {"2.4703282292062328e-324", kSmallest},     // just above half of it
      {"2.4703282292062327e-324", std::nullopt},  // just below half: would become 0
      {"1.7976931348623157e308", kMax},
      {"1.7976931348623158e308", kMax},
      {"1.7976931348623159e308", std::nullopt},  // rounds to infinity
      {"1e308", 1e308},
      {"10e308", std::nullopt},
      {"1e-400", std::nullopt},
      {"1e99999999999999999999", std::nullopt},
      {"1e-99999999999999999999", std::nullopt},
      {"0e99999999999999999999", 0.0},
      {Long("0.", 500, "e-500"), 0.0},
      {"", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"e5", std::nullopt},
      {"1.2.3", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"0x10", std::nullopt},
      {"--3", std::nullopt},
      {"3,5", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::string shown = c.text.substr(0, 60);
    const std::optional<double> value = NearestDouble(c.text);
    ASSERT_EQ(value.has_value(), c.value.has_value()) << shown;
    if (value) {
      EXPECT_EQ(*value, *c.value) << shown << " read as " << std::hexfloat << *value;
    }
  }
  EXPECT_TRUE(std::signbit(*NearestDouble("-0")));
  EXPECT_TRUE(std::signbit(*NearestDouble("-0.000e5")));
  EXPECT_FALSE(std::signbit(*NearestDouble("0")));
}

TEST(ExactDecimal, WritesThreeDecimalsRoundedOnTheExactValue) {
  struct Case {
    double value;
    std::string text;
  };
  const std::vector<Case> cases = {
      {0.0, "0.000"},
      {-0.0, "-0.000"},
      {5.0, "5.000"},
      {0.5, "0.500"},
      {-1.5, "-1.500"},
      {0.0005, "0.001"},  // its double lies just above 0.0005
      {1.0005, "1.000"},  // and this one just below 1.0005
      {2.0005, "2.001"},
      {0.0625, "0.062"},  // exactly halfway: to the even thousandth
      {0.1875, "0.188"},
      {1.0625, "1.062"},
      {-0.0004, "-0.000"},
      {1e-3, "0.001"},
      {kSmallest, "0.000"},
      {123456.0, "123456.000"},
      {9007199254740993.0, "9007199254740992.000"},
      {1e23, "99999999999999991611392.000"},
      {std::numeric_limits<double>::infinity(), "  inf"},
      {-std::numeric_limits<double>::infinity(), " -inf"},
  };
  for (const Case& c : cases) EXPECT_EQ(FixedThreeDecimals(c.value), c.text) << c.text;

  const std::string widest = FixedThreeDecimals(-kMax);
  EXPECT_EQ(widest.size(), 5u + 309u);
  EXPECT_EQ(widest.substr(0, 20), "-1797693134862315708");
  EXPECT_EQ(widest.substr(widest.size() - 8), "8368.000");
}

// The host's C library as the judge: both ways over many values drawn from
// a fixed seed.
std::string HostFixed(double value) {
  char text[400];
  std::snprintf(text, sizeof text, "%5.3f", value);
  return text;
}

// strtod with the calculator's rule for out of range: too large, or a
// non-zero number that became 0.
std::optional<double> HostNearest(const std::string& text) {
  errno = 0;
  const double value = std::strtod(text.c_str(), nullptr);
  if (std::isinf(value) || (value == 0 && errno == ERANGE)) return std::nullopt;
  return value;
}

void ExpectSameAsHost(const std::string& text) {
  const std::optional<double> ours = NearestDouble(text);
  const std::optional<double> host = HostNearest(text);
  ASSERT_EQ(ours.has_value(), host.has_value()) << text;
  if (ours) {
    ASSERT_EQ(std::bit_cast<std::uint64_t>(*ours), std::bit_cast<std::uint64_t>(*host)) << text;
  }
}

TEST(ExactDecimal, WritesAsTheHostDoes) {
  std::mt19937_64 random(20240601);
  for (int i = 0; i < 20000; ++i) {
    double value = std::bit_cast<double>(random());  // any size, subnormals and the huge
    if (!std::isfinite(value)) continue;
    ASSERT_EQ(FixedThreeDecimals(value), HostFixed(value)) << HostFixed(value);
    // and ordinary sizes, many of them exactly halfway between thousandths
    const auto whole = static_cast<double>(random() % 2'000'000'000) - 1e9;
    value = std::ldexp(whole, -static_cast<int>(random() % 20));
    ASSERT_EQ(FixedThreeDecimals(value), HostFixed(value)) << HostFixed(value);
  }
}

TEST(ExactDecimal, ReadsAsTheHostDoes) {
  std::mt19937_64 random(19870412);
  const auto digits = [&](std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += static_cast<char>('0' + random() % 10);
    return text;
  };
  for (int i = 0; i < 20000; ++i) {
    std::string text = random() % 2 ? "-" : "";
    if (random() % 4 == 0) text += std::string(random() % 5, '0');
    text += digits(random() % 25);
    if (random() % 2) text += "." + digits(random() % 25);
    if (text.find_first_of("0123456789") == std::string::npos) text += "7";
    if (random() % 3) text += "e" + std::to_string(static_cast<int>(random() % 700) - 360);
    ExpectSameAsHost(text);
  }
  // Exactly halfway between two neighbouring doubles, and just above: the
  // long double holds the midpoint exactly and prints every digit of it.
  if constexpr (std::numeric_limits<long double>::digits >= 64) {
    for (int i = 0; i < 2000; ++i) {
      const double low = std::abs(std::bit_cast<double>(random()));
      if (!(low < kMax)) continue;
      const long double middle = (static_cast<long double>(low) + std::nextafter(low, kMax)) / 2;
      char text[900];
      std::snprintf(text, sizeof text, "%.780Le", middle);
      std::string halfway = text;
      ExpectSameAsHost(halfway);
      halfway.insert(halfway.find('e'), "1");
      ExpectSameAsHost(halfway);
    }
  }
}

}  // namespace
}  // namespace quorix::dos::programs
