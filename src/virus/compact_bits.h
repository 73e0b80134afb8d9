#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace quorix::virus {

// A set of at most 16 flags in one or two bytes, for a virus entry's features
// and damages (a std::bitset takes eight). It reads and converts like the
// std::bitset of the same size.
template <std::size_t N>
class CompactBits {
  static_assert(N <= 16);
  using Word = std::conditional_t<(N <= 8), std::uint8_t, std::uint16_t>;
  static constexpr Word kAll = static_cast<Word>((1u << N) - 1);

 public:
  // One flag, to be set or read.
  class Reference {
   public:
    Reference(Word& word, std::size_t at) : word_(word), bit_(static_cast<Word>(1u << at)) {}
    Reference& operator=(bool on) {
      word_ = static_cast<Word>(on ? word_ | bit_ : word_ & ~bit_);
      return *this;
    }
    operator bool() const { return (word_ & bit_) != 0; }

   private:
    Word& word_;
    Word bit_;
  };

  CompactBits() = default;
  CompactBits(const std::bitset<N>& bits) : word_(static_cast<Word>(bits.to_ulong())) {}

  std::bitset<N> Bits() const { return std::bitset<N>(word_); }
  operator std::bitset<N>() const { return Bits(); }

  bool operator[](std::size_t at) const { return ((word_ >> at) & 1u) != 0; }
  Reference operator[](std::size_t at) { return Reference(word_, at); }
  bool none() const { return word_ == 0; }
  bool any() const { return word_ != 0; }
  std::size_t size() const { return N; }
  CompactBits& set() {
    word_ = kAll;
    return *this;
  }

  friend bool operator==(const CompactBits&, const CompactBits&) = default;
  friend bool operator==(const CompactBits& a, const std::bitset<N>& b) { return a.Bits() == b; }
  template <class Stream>
  friend Stream& operator<<(Stream& out, const CompactBits& bits) {
    out << bits.Bits().to_string();
    return out;
  }

 private:
  Word word_ = 0;
};

}  // namespace quorix::virus
