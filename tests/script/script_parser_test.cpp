/*
 * Pins down the script language line by line and as a whole. ParseLine turns a single line into an
 * action, an error or, for a comment, neither; ParseScript adds line numbers, collects the errors
 * and applies the rules that need more than one line, such as where @seed and @why may stand. Most
 * tests are tables of input and expected result, so a new directive needs a row among the good
 * lines and rows among the malformed ones. The last test covers the date format that @clock relies
 * on.
 */
#include "app/script/script_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/script/clock_text.h"
#include "platform/platform.h"

namespace quorix::script {
namespace {

using Kind = MouseAction::Kind;
namespace key = platform::key;

TEST(ScriptParser, EachLineBecomesItsAction) {
  struct Case {
    std::string line;
    // Compared whole, so a row also fixes the defaults of arguments the line leaves out: a count
    // of 1, the left button as 1, and 0 for unused coordinates.
    Action expected;
  };
  // Some rules show only when rows are compared. @type drops a single blank after its name, so two
  // blanks leave " two", while @say and @title trim both ends. Extended keys are a 0 followed by a
  // scan code, and the count repeats the whole pair. In @menu the first word is the title and the
  // rest is the item, so "State Cold boot" needs no quotes; quotes are for titles of several words
  // or for leading blanks. The number in Ask is the index of the starred choice, counted from 0:
  // DIR is 0, ROVEVUZ is 1.
  const std::vector<Case> cases = {
      {"dir a:", TypeText{"dir a:", true}},
      {"", TypeText{"", true}},
      {"  copy  ", TypeText{"  copy  ", true}},                // blanks are typed too
      {"dir\r", TypeText{"dir", true}},                        // a CRLF script
      {"type \xC3\xA4rger", TypeText{"type \x84rger", true}},  // UTF-8 to code page 437
      {"@type DI", TypeText{"DI", false}},
      {"@type  two", TypeText{" two", false}},
      {"@key Enter", PressKey{{key::kEnter}, 1}},
      {"@key esc 3", PressKey{{key::kEsc}, 3}},
      {"@key Backspace 2", PressKey{{key::kBackspace}, 2}},
      {"@key Up", PressKey{{0, key::kScanUp}, 1}},
      {"@key Down", PressKey{{0, key::kScanDown}, 1}},
      {"@key Left", PressKey{{0, key::kScanLeft}, 1}},
      {"@key Right 4", PressKey{{0, key::kScanRight}, 4}},
      {"@key F1 3", PressKey{{0, key::kScanF1}, 3}},
      {"@key F3", PressKey{{0, key::kScanF3}, 1}},
      {"@key Space", PressKey{{' '}, 1}},
      {"@key tab 2", PressKey{{'\t'}, 2}},
      {"@key y", PressKey{{'y'}, 1}},
      {"@key \xC3\xBC", PressKey{{0x81}, 1}},
      {"@click 10 20", MouseAction{Kind::Click, 10, 20, 0, 0, 1}},
      {"@click 10 20 right", MouseAction{Kind::Click, 10, 20, 0, 0, 2}},
      {"@press 5 6 left", MouseAction{Kind::Press, 5, 6, 0, 0, 1}},
      {"@move 300 200", MouseAction{Kind::Move, 300, 200, 0, 0, 1}},
      {"@release", MouseAction{Kind::Release, 0, 0, 0, 0, 1}},
      {"@drag 489 40 589 200", MouseAction{Kind::Drag, 489, 40, 589, 200, 1}},
      {"@wait 1500", WaitTime{1500}},
      {"@wait 0", WaitTime{0}},
      {"@screen", ShowScreen{}},
      {"@info", ShowWindowPage{ShowWindowPage::Window::Info}},
      {"@help", ShowWindowPage{ShowWindowPage::Window::Help}},
      {"@screenshot out.png", SaveScreenshot{"out.png"}},
      {"@clock 1992-12-31 23:59:30", SetClock{{1992, 12, 31, 23, 59, 30}}},
      {"@menu Virus Examples", ChooseMenu{"Virus", "Examples"}},
      {"@menu Info \"Main Memory\"", ChooseMenu{"Info", "Main Memory"}},
      {"@menu State Cold boot", ChooseMenu{"State", "Cold boot"}},
      {"@menu \"Settings\"  \"  Red Coloring\"", ChooseMenu{"Settings", "  Red Coloring"}},
      {"@pick SONG.COM", PickLine{"SONG.COM"}},
      {"@pick Yankee Doodle", PickLine{"Yankee Doodle"}},
      {"@pick \"..             (DIR)\"", PickLine{"..             (DIR)"}},
      {"@insert 3", HandleFloppy{HandleFloppy::Kind::Insert, 3}},
      {"@eject", HandleFloppy{HandleFloppy::Kind::Eject, 0}},
      {"@protect 5", HandleFloppy{HandleFloppy::Kind::Protect, 5}},
      {"@plant 1", HandleFloppy{HandleFloppy::Kind::Plant, 1}},
      {"@rightclick virus", RightClick{RightClick::Place::Virus, 0}},
      {"@rightclick Floppy 4", RightClick{RightClick::Place::Floppy, 4}},
      {"@rightclick computer", RightClick{RightClick::Place::Computer, 0}},
      {"@rightclick desktop", RightClick{RightClick::Place::Desktop, 0}},
      {"@say  The virus is in memory.|DIR cannot see it. ",
       Say{"The virus is in memory.|DIR cannot see it."}},
      {"@say Gr\xC3\xBC\xC3\x9F"
       "e",
       Say{"Gr\xC3\xBC\xC3\x9F"
           "e"}},
      {"@ask Which tool saw it? | DIR | ROVEVUZ* | none",
       Ask{"Which tool saw it?", {"DIR", "ROVEVUZ", "none"}, 1}},
      {"@ask Why?|it was resident *|chance", Ask{"Why?", {"it was resident", "chance"}, 0}},
      {"@pause 1500", Pause{1500}},
      {"@title  A boot virus ", Title{"A boot virus"}},
      {"@seed 17", Seed{17}},
      {"@seed 0", Seed{0}},
      {"@why  The boot sector runs before DOS. ", Why{"The boot sector runs before DOS."}},
      {"@close", CloseBox{false}},
      {"@close all", CloseBox{true}},
      {"@page info 2", TurnToPage{ShowWindowPage::Window::Info, 2}},
      {"@page Help 12", TurnToPage{ShowWindowPage::Window::Help, 12}},
  };
  for (const Case& c : cases) {
    const LineResult result = ParseLine(c.line);
    // The error is checked first, so a refused line shows its message before the missing action
    // stops the test.
    EXPECT_EQ(result.error, "") << c.line;
    ASSERT_TRUE(result.action.has_value()) << c.line;
    EXPECT_TRUE(*result.action == c.expected) << c.line;
  }
}

// No action and no error together mean a comment, so a caller cannot take a missing action alone
// as a sign of a fault.
TEST(ScriptParser, CommentsGiveNothing) {
  for (const char* line : {"@#", "@# a comment", "@#@screen"}) {
    const LineResult result = ParseLine(line);
    EXPECT_EQ(result.error, "") << line;
    EXPECT_FALSE(result.action.has_value()) << line;
  }
}

// A question of `lines` lines, one word of 36 characters on each.
std::string TallQuestion(int lines) {
  // Each word brings its own leading blank, so the result can be put straight after "@ask", and a
  // mark such as "?" can be added to the last word.
  std::string text;
  for (int i = 0; i < lines; ++i) text += " " + std::string(36, 'q');
  return text;
}

TEST(ScriptParser, MalformedLinesSayWhatIsWrong) {
  struct Case {
    std::string line;
    // Matched anywhere in the message, so wording around it may change without breaking the row.
    std::string part;  // a piece of the message
  };
  // The length limits are passed on purpose: the path is one word of 42 characters against 37,
  // with no blank to break at; 40 bars split a caption into 41 lines against 33; "a choice too
  // long for a list" has 28 characters against 22. Rows with a NUL give the string's length, since
  // a plain literal would be cut off at that byte.
  const std::vector<Case> cases = {
      {"@", "unknown directive"},
      {"@typo x", "unknown directive \"@typo\""},
      {"@Screen", "unknown directive"},
      {"@type", "@type needs"},
      {"@key", "@key needs"},
      {"@key Home", "unknown key \"Home\""},
      {"@key ab", "unknown key"},
      {"@key Enter 0", "count"},
      {"@key Enter x", "count"},
      {"@key Enter 99999", "count"},
      {"@key Enter 2 3", "@key needs"},
      {"@click 10", "@click needs X Y"},
      {"@click a b", "whole numbers"},
      {"@click 10 20 middle", "left or right"},
      {"@press 1 2 3 4", "@press needs"},
      {"@move 1 2 left", "@move needs X Y"},
      {"@release 1 2", "no arguments"},
      {"@drag 1 2 3", "@drag needs"},
      {"@drag 1 2 3 x", "four whole numbers"},
      {"@wait", "@wait needs"},
      {"@wait -5", "@wait needs"},
      {"@wait 1.5", "@wait needs"},
      {"@screen now", "no arguments"},
      {"@info 2", "@info takes no arguments"},
      {"@help page", "@help takes no arguments"},
      {"@screenshot", "one file name"},
      {"@screenshot a b", "one file name"},
      {"@clock 1992-02-30 10:00:00", "@clock needs"},
      {"@clock 1992-06-01 24:00:00", "@clock needs"},
      {"@clock 1992-06-01", "@clock needs"},
      {"@clock 92-06-01 10:00:00", "@clock needs"},
      {"@menu", "@menu needs a menu title and an item"},
      {"@menu Virus", "@menu needs a menu title and an item"},
      {"@menu Info \"Main Memory", "@menu needs"},
      {"@pick", "@pick needs"},
      {"@pick \xE2\x82\xAC", "no list shows"},
      {"@insert", "@insert needs the number of a floppy, 1 to 5"},
      {"@insert 6", "1 to 5"},
      {"@protect 0", "1 to 5"},
      {"@plant 2 3", "@plant needs"},
      {"@eject 1", "@eject takes no arguments"},
      {"@rightclick", "@rightclick needs a place"},
      {"@rightclick floppy", "@rightclick needs a place"},
      {"@rightclick floppy 9", "1 to 5"},
      {"@rightclick monitor", "@rightclick needs a place"},
      {"@say", "@say needs"},
      {"@say   ", "@say needs"},
      {"@ask Which? | A | B", "exactly one right choice"},
      {"@ask Which? | A* | B*", "exactly one right choice"},
      {"@ask Which? | A*", "at least two choices"},
      {"@ask | A* | B", "a question"},
      {"@ask Which? | A* | | B", "choice 2 is empty"},
      {"@ask Which? | A* | a choice too long for a list", "longer than the 22 characters"},
      {"@pause", "@pause needs"},
      {"@title", "@title needs"},
      {"@pause soon", "@pause needs"},
      {"@seed", "@seed needs one whole number"},
      {"@seed -1", "@seed needs one whole number"},
      {"@seed 1 2", "@seed needs one whole number"},
      {"@why", "@why needs"},
      {"@close box", "@close takes nothing, or \"all\""},
      {"@page", "@page needs a window and a page number"},
      {"@page info", "@page needs"},
      {"@page memory 2", "@page needs"},
      {"@page info 0", "@page needs"},
      // What the screen cannot show is named; a caption or choice must fit its box.
      {"@say 5 \xE2\x82\xAC", "the screen cannot show the character \"\xE2\x82\xAC\""},
      {"@ask Price in \xE2\x82\xAC? | 5* | 6", "cannot show the character \"\xE2\x82\xAC\""},
      {"@why \xE2\x82\xAC", "cannot show the character"},
      {"\xE2\x82\xAC 5", "the character \"\xE2\x82\xAC\" cannot be typed"},
      {"@say C:\\ANTIVIR\\ROVEVUZ.EXE\\AND\\A\\PATH\\TOO\\LONG", "is longer than the 37 characters"},
      {"@say " + std::string(40, '|'), "it takes 41 lines, and a caption's box holds 33"},
      {"@ask" + TallQuestion(31) + "? | x* | y", "the question does not fit its box: it takes 34 lines"},
      // A NUL would be the first byte of an extended key and swallow the next.
      {std::string("ver\0dir", 7), "cannot be typed"},
      {std::string("@type a\0b", 10), "cannot be typed"},
      {std::string("@key \0", 6), "unknown key"},
  };
  for (const Case& c : cases) {
    const LineResult result = ParseLine(c.line);
    // A malformed line must not yield a half-read action beside its message.
    EXPECT_FALSE(result.action.has_value()) << c.line;
    EXPECT_NE(result.error.find(c.part), std::string::npos) << c.line << " -> " << result.error;
  }
}

TEST(ScriptParser, AScriptKeepsLineNumbersAndNamesEveryMalformedLine) {
  const ParsedScript good = ParseScript("@# start\ndir\n\n@screen\n");
  ASSERT_TRUE(good.errors.empty());
  ASSERT_EQ(good.steps.size(), 3u);
  EXPECT_EQ(good.steps[0].line, 2);
  EXPECT_EQ(good.steps[1].line, 3);
  EXPECT_EQ(good.steps[2].line, 4);
  // An empty line is a step: it types nothing and presses Enter.
  EXPECT_TRUE((good.steps[1].action == Action{TypeText{"", true}}));

  const ParsedScript bad = ParseScript("dir\n@wait soon\nver\n@bogus\n");
  EXPECT_EQ(ParseErrorText("x.qs", bad.errors),
            "x.qs:2: @wait needs a number of milliseconds from 0 to 86400000\n"
            "x.qs:4: unknown directive \"@bogus\"\n");
  // Steps can be present although the script is malformed, so a caller must look at the errors
  // before it runs them.
  EXPECT_EQ(bad.steps.size(), 2u) << "the sound lines are read all the same";

  // The length of 12 takes in the NUL and all that follows it; the message spells the character
  // out because it has no visible form.
  const ParsedScript nul = ParseScript(std::string("dir\nver\0dir\n", 12));
  ASSERT_EQ(nul.errors.size(), 1u);
  EXPECT_EQ(nul.errors[0].line, 2);
  EXPECT_EQ(nul.errors[0].message, "the character \"NUL\" cannot be typed");

  // A line end closes a line and does not open another: "dir" gives one step, and the final line
  // end after @screen above added none.
  EXPECT_EQ(ParseScript("dir").steps.size(), 1u) << "the last line needs no line end";
  EXPECT_TRUE(ParseScript("").steps.empty());
}

// These lines are all well formed alone; the fault lies in what came before them, so only
// ParseScript can find it.
TEST(ScriptParser, ALineOutOfItsPlaceIsMalformed) {
  struct Case {
    const char* script;
    int line;
    std::string message;
  };
  // The row with @seed after ver fails because of ver, not because of the title, which may come
  // first. In the last row the first @why has already used up the question, so the second has no
  // @ask directly before it.
  const Case cases[] = {
      {"@title One\n@say Hello.\n@title Two\n", 3, "a second @title: a lesson has one name"},
      {"@seed 1\n@seed 2\n", 2, "a second @seed: a lesson draws from one"},
      {"@title One\nver\n@seed 4\n", 3, "@seed belongs at the top, before the first step it would draw for"},
      {"@say Hello.\n@why Because.\n", 2, "@why explains an answer: it follows an @ask"},
      {"@ask Q? | a* | b\n@why One.\n@why Two.\n", 3, "@why explains an answer: it follows an @ask"},
  };
  for (const Case& c : cases) {
    const ParsedScript script = ParseScript(c.script);
    // Exactly one error: the line out of place is reported, and the lines around it are not blamed
    // as well.
    ASSERT_EQ(script.errors.size(), 1u) << c.script;
    EXPECT_EQ(script.errors[0].line, c.line) << c.script;
    EXPECT_EQ(script.errors[0].message, c.message) << c.script;
  }
  const ParsedScript top = ParseScript("@# a lesson\n@title One\n@seed 9\n@ask Q? | a* | b\n@why Because.\n");
  EXPECT_TRUE(top.errors.empty()) << "a comment and the title may stand above the seed";
  EXPECT_EQ(ScriptSeed(top.steps), std::optional<std::uint64_t>(9));
  // No seed is told apart from a seed of 0, which "@seed 0" may ask for.
  EXPECT_EQ(ScriptSeed(ParseScript("ver\n").steps), std::nullopt);
}

// Teachers write lessons in the editors they have.
TEST(ScriptParser, AByteOrderMarkAndEveryLineEndAreTaken) {
  const std::string bom = "\xEF\xBB\xBF";
  // Six runs: three line ends, each with and without the mark. A mark left in place would stop the
  // first line from starting with "@".
  for (const std::string end : {"\n", "\r\n", "\r"}) {
    for (const std::string& start : {std::string(), bom}) {
      const ParsedScript script = ParseScript(start + "@title T" + end + "dir" + end + end + "@# note" + end +
                                              "@say \xC3\xA9t\xC3\xA9" + end);
      const std::string what = (start.empty() ? "" : "BOM, ") + std::to_string(end.size()) + "-byte ends";
      ASSERT_TRUE(script.errors.empty()) << what << ": " << ParseErrorText("x", script.errors);
      ASSERT_EQ(script.steps.size(), 4u) << what;
      EXPECT_TRUE((script.steps[0].action == Action{Title{"T"}})) << what;
      EXPECT_TRUE((script.steps[1].action == Action{TypeText{"dir", true}})) << what;
      EXPECT_TRUE((script.steps[2].action == Action{TypeText{"", true}})) << what;
      EXPECT_EQ(script.steps[3].line, 5) << what;
    }
  }
  // Only at the very start is it a mark; elsewhere it is a character that cannot be typed.
  EXPECT_FALSE(ParseScript("dir\n" + bom + "ver\n").errors.empty());
}

// 22 of these letters take 44 bytes and still fit, so a limit counted in bytes would refuse them.
// One more letter is too many.
TEST(ScriptParser, AChoiceIsMeasuredInCharacters) {
  const std::string e = "\xC3\xA9";  // one character, two bytes
  std::string twentyTwo, twentyThree;
  for (int i = 0; i < 22; ++i) twentyTwo += e;
  twentyThree = twentyTwo + e;
  // The star marks the right choice and is not part of its length.
  EXPECT_TRUE(ParseLine("@ask Which? | " + twentyTwo + "* | B").error.empty());
  EXPECT_NE(ParseLine("@ask Which? | " + twentyThree + "* | B").error.find("longer than the 22"),
            std::string::npos);
}

// 1992 is a leap year, so February 29 is accepted here, while the same day in 1993 is refused
// below.
TEST(ClockText, OnlyARealDateAndTimeInTheOneFormat) {
  const std::optional<ClockText> leap = ParseClockText("1992-02-29 00:00:00");
  ASSERT_TRUE(leap.has_value());
  EXPECT_TRUE(*leap == (ClockText{1992, 2, 29, 0, 0, 0}));
  // Besides impossible values, these cover the shape: a T between date and time, a one-digit
  // second, a blank in front and a letter among the digits are each refused.
  for (const char* text :
       {"1993-02-29 00:00:00", "1992-13-01 00:00:00", "1992-06-01 12:60:00", "1992-06-01T12:00:00",
        "1992-06-01 12:00:0", " 1992-06-01 12:00:00", "1992-06-0a 12:00:00"}) {
    EXPECT_FALSE(ParseClockText(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace quorix::script
