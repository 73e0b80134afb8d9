/*
 * Checks the conversion between code page 437 bytes and Unicode in both directions. Plain ASCII
 * and a table of graphic characters must convert both ways, and the bytes 1 to 255 must come back
 * unchanged from a round trip through UTF-8. Input that has no byte or is not valid UTF-8 is
 * dropped while the text around it stays.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <string>

namespace quorix::platform {
namespace {

TEST(Cp437, PrintableAsciiIsItself) {
  // Stops before 0x7F, which is no control character here but the house sign in the table below.
  for (int c = 0x20; c < 0x7F; ++c) {
    EXPECT_EQ(Cp437ToUnicode(static_cast<std::uint8_t>(c)), static_cast<char32_t>(c));
  }
  const std::string ascii = "C:\\>DIR A: /W";
  EXPECT_EQ(Cp437ToUtf8(ascii), ascii);
  EXPECT_EQ(Utf8ToCp437(ascii), ascii);
}

TEST(Cp437, GraphicCharactersBothWays) {
  struct Case {
    std::uint8_t code;
    const char* utf8;
  };
  const Case cases[] = {
      {0x01, "\u263A"}, {0x10, "\u25BA"}, {0x1F, "\u25BC"}, {0x7F, "\u2302"}, {0x80, "\u00C7"},
      {0x9E, "\u20A7"}, {0xA9, "\u2310"}, {0xB3, "\u2502"}, {0xC4, "\u2500"}, {0xC9, "\u2554"},
      {0xDB, "\u2588"}, {0xE1, "\u00DF"}, {0xEC, "\u221E"}, {0xEF, "\u2229"}, {0xF0, "\u2261"},
      {0xFE, "\u25A0"}, {0xFF, "\u00A0"},
  };
  for (const Case& c : cases) {
    const std::string byte(1, static_cast<char>(c.code));
    EXPECT_EQ(Cp437ToUtf8(byte), c.utf8) << int(c.code);
    EXPECT_EQ(Utf8ToCp437(c.utf8), byte) << int(c.code);
  }
}

TEST(Cp437, EveryByteSurvivesTheRoundTripExceptZero) {
  std::string all;
  // Starts at 1 because byte 0 becomes a space and would come back as 0x20. A clean round trip of
  // the other 255 bytes also proves that no two of them share a character.
  for (int c = 1; c < 256; ++c) all.push_back(static_cast<char>(c));
  EXPECT_EQ(Utf8ToCp437(Cp437ToUtf8(all)), all);
  EXPECT_EQ(Cp437ToUtf8(std::string(1, '\0')), " ") << "byte 0 shows as a blank";
}

TEST(Cp437, ForeignAndBrokenInputIsDropped) {
  struct Case {
    std::string utf8;
    std::string cp437;
  };
  const Case cases[] = {
      {"a\u20ACb", "ab"},                // euro sign: no byte for it
      {"x\U0001F600y", "xy"},            // outside the basic plane
      {"\xC3", ""},                      // cut off
      {"\xC3(z", "(z"},                  // lead byte without continuation
      {"\x80\xBFok", "ok"},              // stray continuation bytes
      {"\xC0\xAF", ""},                  // overlong slash
      {"line\nnext\t", "line\nnext\t"},  // control characters stay themselves
      {"\u03B2", "\xE1"},                // beta typed for the sharp s
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToCp437(c.utf8), c.cp437) << c.utf8;
}

}  // namespace
}  // namespace quorix::platform
