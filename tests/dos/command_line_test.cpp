/*
 * Checks the two steps that prepare a typed DOS line: trimming and upper-casing it, and cutting it
 * into a command word and its arguments. Both are driven by tables of typed lines and expected
 * results. The parser's count leaves out the command word, and a count of 9 marks a line with more
 * words than the result can hold.
 */
#include "dos/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dos/dos.h"

namespace quorix::dos {
namespace {

struct ParseCase {
  std::string line;
  int count;
  std::vector<std::string> words;  // words 0.. as expected; the rest must be empty
};

// A "/" starts a new word even without a blank and is held as "#" while the line is cut.
// Afterwards the "#" that leads an argument becomes "/" again, so "##" comes back as "/#". A line
// with too many words skips this last step: "A/1" to "/9" makes ten words, so the count is 9, "#1"
// to "#8" stay, and the ninth argument is dropped.
TEST(ParseCommandLine, SplitsWordsSwitchesAndPlaceholders) {
  const std::vector<ParseCase> cases = {
      {"DIR", 0, {"DIR"}},
      {"  DIR   A:  ", 1, {"DIR", "A:"}},
      {"COPY SONG.COM A:", 2, {"COPY", "SONG.COM", "A:"}},
      {"A:/S", 1, {"A:", "/S"}},
      {"DIR/W", 1, {"DIR", "/W"}},
      {"FORMAT A:/S", 2, {"FORMAT", "A:", "/S"}},
      {"FORMAT A: /S /V", 3, {"FORMAT", "A:", "/S", "/V"}},
      {"DIR/W/P", 2, {"DIR", "/W", "/P"}},
      {"DIR //", 2, {"DIR", "/", "/"}},
      {"DIR /", 1, {"DIR", "/"}},
      {"DIR #W", 1, {"DIR", "/W"}},
      {"DIR ##", 1, {"DIR", "/#"}},
      {"#X", 0, {"#X"}},  // only the arguments get their "/" back
      {"/S", 1, {"", "/S"}},
      {"CD..", 1, {"CD", ".."}},
      {"CD ..", 1, {"CD", ".."}},
      {"CD...", 0, {"CD..."}},
      {"CD\\", 0, {"CD\\"}},
      {"PATH=C:\\DOS", 1, {"PATH", "C:\\DOS"}},
      {"PATH=", 0, {"PATH"}},
      {"PATH=;", 1, {"PATH", ";"}},
      {"PATH", 0, {"PATH"}},
      {"X PATH=A", 1, {"X", "PATH=A"}},
      {"A B C D E F G H I", 8, {"A", "B", "C", "D", "E", "F", "G", "H", "I"}},
      // More than nine words: count 9, the words as they were cut (placeholders stay).
      {"A B C D E F G H I J", 9, {"A", "B", "C", "D", "E", "F", "G", "H", "I"}},
      {"A /B C D E F G H I J", 9, {"A", "#B", "C", "D", "E", "F", "G", "H", "I"}},
      {"A/1/2/3/4/5/6/7/8/9", 9, {"A", "#1", "#2", "#3", "#4", "#5", "#6", "#7", "#8"}},
      {"A/1/2/3/4/5/6/7/8", 8, {"A", "/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8"}},
      {"", 0, {}},
      {"    ", 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("line \"" + c.line + "\"");
    const CommandArgs args = ParseCommandLine(c.line);
    EXPECT_EQ(args.count, c.count);
    // Runs over all the parser's words, not just the listed ones, so a leftover word also fails
    // the case.
    for (std::size_t k = 0; k < args.words.size(); ++k) {
      const std::string expected = k < c.words.size() ? c.words[k] : "";
      EXPECT_EQ(args.words[k], expected) << "word " << k;
    }
  }
}

// Bytes from 0x80 up are negative where char is signed, so they must not be mistaken for blanks or
// control characters. The word of 250 letters shows that a word is not cut to a fixed length.
TEST(ParseCommandLine, KeepsBytesAboveAsciiAndLongWords) {
  const std::string high = "\x80\xE1\xFF";
  const std::string longWord(250, 'X');
  const CommandArgs args = ParseCommandLine("DIR " + high + " " + longWord);
  EXPECT_EQ(args.count, 2);
  EXPECT_EQ(args.words[1], high);
  EXPECT_EQ(args.words[2], longWord);
}

TEST(NormaliseLine, TrimsBlanksAndUpperCasesOnlyAsciiLetters) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"  dir a:  ", "DIR A:"}, {"     ", ""}, {"", ""}, {"Copy x.com \x84\xE1", "COPY X.COM \x84\xE1"},
      {"\tdir", "\tDIR"},  // only blanks are trimmed
  };
  for (const auto& [typed, expected] : cases) {
    // The line is changed in place, so each case works on a copy and keeps the typed text for the
    // message.
    std::string line = typed;
    NormaliseLine(line);
    EXPECT_EQ(line, expected) << "typed \"" << typed << "\"";
  }
}

}  // namespace
}  // namespace quorix::dos
