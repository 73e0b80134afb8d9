#include "dos/programs/exact_decimal.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "base/aligned_number.h"

namespace quorix::dos::programs {
namespace {

// std::bit_cast, which the browser build's library lacks.
template <typename To, typename From>
To BitsAs(From from) {
  static_assert(sizeof(To) == sizeof(From));
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

// A non-negative whole number of any size, 32 bits a limb, lowest first, no
// zero limb at the top. Exactness needs it: a double is m * 2^e and a decimal
// text D * 10^E, and both sides of a comparison must be exact.
class BigNumber {
 public:
  explicit BigNumber(std::uint64_t value) {
    for (; value != 0; value >>= 32) limbs_.push_back(static_cast<std::uint32_t>(value));
  }

  bool IsZero() const { return limbs_.empty(); }

  int BitLength() const {
    if (limbs_.empty()) return 0;
    return static_cast<int>(32 * limbs_.size()) - std::countl_zero(limbs_.back());
  }

  // this * factor + add
  void MultiplyAdd(std::uint32_t factor, std::uint32_t add = 0) {
    std::uint64_t carry = add;
    for (std::uint32_t& limb : limbs_) {
      carry += std::uint64_t{limb} * factor;
      limb = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  }

  void ShiftLeft(int bits) {
    if (limbs_.empty()) return;
    std::vector<std::uint32_t> shifted(static_cast<std::size_t>(bits / 32), 0);
    const int part = bits % 32;
    std::uint32_t carry = 0;
    for (const std::uint32_t limb : limbs_) {
      shifted.push_back(part == 0 ? limb : (limb << part) | carry);
      carry = part == 0 ? 0 : limb >> (32 - part);
    }
    if (carry != 0) shifted.push_back(carry);
    limbs_ = std::move(shifted);
  }

  // The remainder; this becomes the quotient.
  std::uint32_t DivideBy(std::uint32_t divisor) {
    std::uint64_t rest = 0;
    for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb) {
      rest = (rest << 32) | *limb;
      *limb = static_cast<std::uint32_t>(rest / divisor);
      rest %= divisor;
    }
    Trim();
    return static_cast<std::uint32_t>(rest);
  }

  // this - other, for other <= this.
  void Subtract(const BigNumber& other) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      std::int64_t difference = std::int64_t{limbs_[i]} - borrow;
      if (i < other.limbs_.size()) difference -= other.limbs_[i];
      borrow = difference < 0 ? 1 : 0;
      limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
    }
    Trim();
  }

  friend bool operator<(const BigNumber& a, const BigNumber& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size();
    return std::lexicographical_compare(a.limbs_.rbegin(), a.limbs_.rend(), b.limbs_.rbegin(),
                                        b.limbs_.rend());
  }

 private:
  void Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }

  std::vector<std::uint32_t> limbs_;
};

std::string DecimalDigits(BigNumber number) {
  std::vector<std::uint32_t> groups;  // nine digits each, lowest first
  do {
    groups.push_back(number.DivideBy(1'000'000'000));
  } while (!number.IsZero());
  std::string text = AlignedNumber(groups.back(), 0);
  for (auto group = groups.rbegin() + 1; group != groups.rend(); ++group)
    text += AlignedNumber(*group, 9, '0');
  return text;
}

void MultiplyByPowerOfTen(BigNumber& number, long long exponent) {
  for (; exponent >= 9; exponent -= 9) number.MultiplyAdd(1'000'000'000);
  for (; exponent > 0; --exponent) number.MultiplyAdd(10);
}

// Whether to round up what was cut off: more than half, or exactly half with
// an odd last digit kept (ties to even).
bool RoundsUp(std::uint64_t cut, std::uint64_t half, bool moreBelow, std::uint64_t kept) {
  return cut > half || (cut == half && (moreBelow || (kept & 1) != 0));
}

constexpr int kMantissaBits = 53;
constexpr int kLowestExponent = -1074;  // of the last bit of the smallest double
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << (kMantissaBits - 1);

// The double nearest to numerator / denominator * 2^-shift, where the
// quotient numerator * 2^shift / denominator has 55 or 56 bits; no value
// when that rounds to infinity or to 0.
std::optional<double> NearestOfQuotient(BigNumber numerator, BigNumber denominator, int shift) {
  if (shift > 0) numerator.ShiftLeft(shift);
  if (shift < 0) denominator.ShiftLeft(-shift);
  std::uint64_t quotient = 0;  // long division, one bit at a time
  for (int bit = 55; bit >= 0; --bit) {
    BigNumber step = denominator;
    step.ShiftLeft(bit);
    if (!(numerator < step)) {
      numerator.Subtract(step);
      quotient |= std::uint64_t{1} << bit;
    }
  }
  const int length = std::bit_width(quotient);
  const int exponent = std::max(length - kMantissaBits - shift, kLowestExponent);
  const int cut = exponent + shift;  // at least 2 bits, more for a subnormal
  std::uint64_t mantissa = 0;
  bool up = false;
  if (cut < 64) {
    mantissa = quotient >> cut;
    const std::uint64_t half = std::uint64_t{1} << (cut - 1);
    up = RoundsUp(quotient & ((half << 1) - 1), half, !numerator.IsZero(), mantissa);
  }
  if (up) ++mantissa;
  int biased = exponent - kLowestExponent;  // 0 for a subnormal
  if (mantissa == kHiddenBit << 1) {
    mantissa >>= 1;
    ++biased;
  }
  if (mantissa == 0) return std::nullopt;
  if (mantissa < kHiddenBit) return BitsAs<double>(mantissa);
  ++biased;
  if (biased >= 2047) return std::nullopt;
  return BitsAs<double>((std::uint64_t{static_cast<std::uint32_t>(biased)} << 52) | (mantissa - kHiddenBit));
}

struct Decimal {
  bool negative = false;
  std::string digits;   // without leading zeros; empty for 0
  long long power = 0;  // the value is digits * 10^power
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<Decimal> ReadDecimal(std::string_view text) {
  Decimal number;
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) number.negative = text[at++] == '-';
  bool anyDigit = false;
  bool fraction = false;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '.' && !fraction) {
      fraction = true;
      continue;
    }
    if (!IsDigit(c)) break;
    anyDigit = true;
    if (c != '0' || !number.digits.empty()) number.digits += c;
    if (fraction) --number.power;
  }
  if (!anyDigit) return std::nullopt;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    const std::size_t start = at;
    long long exponent = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at)
      exponent = std::min(exponent * 10 + (text[at] - '0'), 1'000'000'000LL);  // far beyond any double
    if (at == start) return std::nullopt;
    number.power += negative ? -exponent : exponent;
  }
  if (at != text.size()) return std::nullopt;
  return number;
}

}  // namespace

std::optional<double> NearestDouble(std::string_view text) {
  std::optional<Decimal> decimal = ReadDecimal(text);
  if (!decimal) return std::nullopt;
  std::string& digits = decimal->digits;
  const double sign = decimal->negative ? -1.0 : 1.0;
  if (digits.empty()) return sign * 0.0;
  while (digits.back() == '0') {
    digits.pop_back();
    ++decimal->power;
  }
  // A point halfway between two doubles has at most 767 significant digits;
  // digits beyond 799 only tell that the value lies above the 799 kept, which
  // a 1 in their place tells as well.
  constexpr std::size_t kKeptDigits = 800;
  if (digits.size() > kKeptDigits) {
    decimal->power += static_cast<long long>(digits.size() - kKeptDigits);
    digits.resize(kKeptDigits - 1);
    digits += '1';
  }
  const long long magnitude = static_cast<long long>(digits.size()) + decimal->power;  // value < 10^magnitude
  if (magnitude > 309) return std::nullopt;   // at least 10^309: too large
  if (magnitude < -323) return std::nullopt;  // below 10^-324: nearer to 0 than to the smallest double
  BigNumber numerator(0);
  for (const char c : digits) numerator.MultiplyAdd(10, static_cast<std::uint32_t>(c - '0'));
  BigNumber denominator(1);
  if (decimal->power > 0) MultiplyByPowerOfTen(numerator, decimal->power);
  if (decimal->power < 0) MultiplyByPowerOfTen(denominator, -decimal->power);
  // The quotient then lies between 2^54 and 2^56.
  const int shift = 55 - (numerator.BitLength() - denominator.BitLength());
  const std::optional<double> value = NearestOfQuotient(numerator, denominator, shift);
  if (!value) return std::nullopt;
  return sign * *value;
}

std::string FixedThreeDecimals(double value) {
  const auto bits = BitsAs<std::uint64_t>(value);
  const bool negative = (bits >> 63) != 0;
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  const std::uint64_t fraction = bits & (kHiddenBit - 1);
  std::string text = negative ? "-" : "";
  if (biased == 0x7ff) {
    text += fraction == 0 ? "inf" : "nan";
  } else {
    // value = mantissa * 2^exponent exactly
    const std::uint64_t mantissa = biased == 0 ? fraction : fraction | kHiddenBit;
    const int exponent = std::max(biased, 1) - 1075;
    if (exponent >= 0) {
      BigNumber whole(mantissa);
      whole.ShiftLeft(exponent);
      text += DecimalDigits(whole) + ".000";
    } else {
      // Thousandths: mantissa * 1000 < 2^63, so below 2^-64 it is less than half.
      const std::uint64_t scaled = mantissa * 1000;
      const int cut = -exponent;
      std::uint64_t thousandths = 0;
      if (cut < 64) {
        thousandths = scaled >> cut;
        const std::uint64_t half = std::uint64_t{1} << (cut - 1);
        if (RoundsUp(scaled & ((half << 1) - 1), half, false, thousandths)) ++thousandths;
      }
      text += AlignedNumber(static_cast<long long>(thousandths / 1000), 0) + "." +
              AlignedNumber(static_cast<long long>(thousandths % 1000), 3, '0');
    }
  }
  if (text.size() < 5) text.insert(0, 5 - text.size(), ' ');
  return text;
}

}  // namespace quorix::dos::programs
