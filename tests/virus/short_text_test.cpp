/*
 * Checks two small types against the standard ones they behave like: ShortText against std::string
 * and CompactBits against std::bitset. Each test puts the same value into both and compares what
 * comes out. ShortText cuts text beyond its capacity without an error and keeps the other bytes as
 * given, while CompactBits must not let one bit disturb another.
 */
#include "virus/short_text.h"

#include <gtest/gtest.h>

#include <bitset>
#include <string>
#include <string_view>

#include "virus/compact_bits.h"

namespace quorix::virus {
namespace {

TEST(ShortText, KeepsUpToItsSizeAndReadsLikeAString) {
  struct Case {
    std::string given;
    std::string kept;
  } const cases[] = {
      {"", ""},
      {"Jerusalem", "Jerusalem"},
      {"Exactly22Characters!!!", "Exactly22Characters!!!"},
      {"Twenty-three characters", "Twenty-three character"},         // cut to 22
      {std::string("\0\xFF\x1A", 3), std::string("\0\xFF\x1A", 3)},  // every byte counts, NUL too
      {"Trailing   ", "Trailing   "},
  };
  for (const auto& c : cases) {
    const ShortText<22> text(c.given);
    EXPECT_EQ(text.size(), c.kept.size()) << c.given;
    EXPECT_EQ(std::string(text), c.kept);
    EXPECT_EQ(text, c.kept);
    EXPECT_EQ(text, std::string_view(c.kept));
    // Cut text and text that was short enough from the start must be equal, with no trace left of
    // what was cut off.
    EXPECT_EQ(text, ShortText<22>(c.kept));
    EXPECT_EQ("<" + text + ">", "<" + c.kept + ">");
    EXPECT_EQ(text.empty(), c.kept.empty());
  }
}

TEST(ShortText, ComparesByEveryCharacterAndItsLength) {
  const ShortText<7> code("D2");
  EXPECT_EQ(code, "D2");
  EXPECT_NE(code, "D2 ");
  EXPECT_NE(code, "D");
  // The length counts, so a NUL at the end makes a different text, as a blank does.
  EXPECT_NE(code, std::string("D2\0", 3));
  EXPECT_EQ(code.substr(1), "2");
  EXPECT_EQ(ShortText<7>("ABCDEFGHIJ"), "ABCDEFG");
}

TEST(CompactBits, HoldsWhatTheBitsetOfItsSizeHolds) {
  // 0x400 is the highest of the eleven bits alone and 0x7FF is all of them, so the bits beyond the
  // first byte are tested too.
  for (const unsigned long value : {0ul, 1ul, 0x2A5ul, 0x400ul, 0x7FFul}) {
    const std::bitset<11> bits(value);
    CompactBits<11> compact(bits);
    EXPECT_EQ(compact.Bits(), bits);
    EXPECT_EQ(compact, bits);
    EXPECT_EQ(compact.none(), bits.none());
    for (std::size_t i = 0; i < bits.size(); ++i) EXPECT_EQ(compact[i], bits[i]) << value << " bit " << i;
  }
  CompactBits<6> set;
  set[5] = true;
  set[0] = true;
  // Clearing bit 5 must leave bit 0 as it is, so 0x01 remains.
  set[5] = false;
  EXPECT_EQ(set, std::bitset<6>(0x01));
  // Without an argument all six bits are set, 0x3F, and none beyond the size.
  EXPECT_EQ(set.set(), std::bitset<6>(0x3F));
}

}  // namespace
}  // namespace quorix::virus
