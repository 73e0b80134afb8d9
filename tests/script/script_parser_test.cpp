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
    Action expected;
  };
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
  };
  for (const Case& c : cases) {
    const LineResult result = ParseLine(c.line);
    EXPECT_EQ(result.error, "") << c.line;
    ASSERT_TRUE(result.action.has_value()) << c.line;
    EXPECT_TRUE(*result.action == c.expected) << c.line;
  }
}

TEST(ScriptParser, CommentsGiveNothing) {
  for (const char* line : {"@#", "@# a comment", "@#@screen"}) {
    const LineResult result = ParseLine(line);
    EXPECT_EQ(result.error, "") << line;
    EXPECT_FALSE(result.action.has_value()) << line;
  }
}

TEST(ScriptParser, MalformedLinesSayWhatIsWrong) {
  struct Case {
    std::string line;
    std::string part;  // a piece of the message
  };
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
      {"\xE2\x82\xAC 5", "cannot be typed"},  // the euro sign has no byte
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
      // A NUL would be the first byte of an extended key and swallow the next.
      {std::string("ver\0dir", 7), "cannot be typed"},
      {std::string("@type a\0b", 10), "cannot be typed"},
      {std::string("@key \0", 6), "unknown key"},
  };
  for (const Case& c : cases) {
    const LineResult result = ParseLine(c.line);
    EXPECT_FALSE(result.action.has_value()) << c.line;
    EXPECT_NE(result.error.find(c.part), std::string::npos) << c.line << " -> " << result.error;
  }
}

TEST(ScriptParser, AScriptKeepsLineNumbersAndStopsAtTheFirstFault) {
  const ParsedScript good = ParseScript("@# start\ndir\n\n@screen\n");
  ASSERT_FALSE(good.error.has_value());
  ASSERT_EQ(good.steps.size(), 3u);
  EXPECT_EQ(good.steps[0].line, 2);
  EXPECT_EQ(good.steps[1].line, 3);
  EXPECT_EQ(good.steps[2].line, 4);
  EXPECT_TRUE((good.steps[1].action == Action{TypeText{"", true}}));

  const ParsedScript bad = ParseScript("dir\n@wait soon\n@bogus\n");
  ASSERT_TRUE(bad.error.has_value());
  EXPECT_EQ(bad.error->line, 2);

  const ParsedScript nul = ParseScript(std::string("dir\nver\0dir\n", 12));
  ASSERT_TRUE(nul.error.has_value());
  EXPECT_EQ(nul.error->line, 2);

  EXPECT_EQ(ParseScript("dir").steps.size(), 1u) << "the last line needs no line end";
  EXPECT_TRUE(ParseScript("").steps.empty());
}

// Teachers write lessons in the editors they have.
TEST(ScriptParser, AByteOrderMarkAndEveryLineEndAreTaken) {
  const std::string bom = "\xEF\xBB\xBF";
  for (const std::string end : {"\n", "\r\n", "\r"}) {
    for (const std::string& start : {std::string(), bom}) {
      const ParsedScript script = ParseScript(start + "@title T" + end + "dir" + end + end + "@# note" + end +
                                              "@say \xC3\xA9t\xC3\xA9" + end);
      const std::string what = (start.empty() ? "" : "BOM, ") + std::to_string(end.size()) + "-byte ends";
      ASSERT_FALSE(script.error.has_value()) << what << ": " << script.error->message;
      ASSERT_EQ(script.steps.size(), 4u) << what;
      EXPECT_TRUE((script.steps[0].action == Action{Title{"T"}})) << what;
      EXPECT_TRUE((script.steps[1].action == Action{TypeText{"dir", true}})) << what;
      EXPECT_TRUE((script.steps[2].action == Action{TypeText{"", true}})) << what;
      EXPECT_EQ(script.steps[3].line, 5) << what;
    }
  }
  // Only at the very start is it a mark; elsewhere it is a character that cannot be typed.
  EXPECT_TRUE(ParseScript("dir\n" + bom + "ver\n").error.has_value());
}

TEST(ScriptParser, AChoiceIsMeasuredInCharacters) {
  const std::string e = "\xC3\xA9";  // one character, two bytes
  std::string twentyTwo, twentyThree;
  for (int i = 0; i < 22; ++i) twentyTwo += e;
  twentyThree = twentyTwo + e;
  EXPECT_TRUE(ParseLine("@ask Which? | " + twentyTwo + "* | B").error.empty());
  EXPECT_NE(ParseLine("@ask Which? | " + twentyThree + "* | B").error.find("longer than the 22"),
            std::string::npos);
}

TEST(ClockText, OnlyARealDateAndTimeInTheOneFormat) {
  const std::optional<ClockText> leap = ParseClockText("1992-02-29 00:00:00");
  ASSERT_TRUE(leap.has_value());
  EXPECT_TRUE(*leap == (ClockText{1992, 2, 29, 0, 0, 0}));
  for (const char* text :
       {"1993-02-29 00:00:00", "1992-13-01 00:00:00", "1992-06-01 12:60:00", "1992-06-01T12:00:00",
        "1992-06-01 12:00:0", " 1992-06-01 12:00:00", "1992-06-0a 12:00:00"}) {
    EXPECT_FALSE(ParseClockText(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace quorix::script
