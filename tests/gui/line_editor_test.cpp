/*
 * Drives the console's line editor with queued keys, mouse events and pauses, and checks what it
 * leaves behind: the returned line, the reason it ended, the rows and cursor on screen, the
 * transcript, the remembered line and the tones. EditLine reads until something ends it, so input
 * is queued before the call or handed over in stages while it runs. The line is passed in and out
 * by reference, which lets a later call carry on from an earlier one. The remembered line lives in
 * the toolkit and feeds F1 and F3. ReadLine is tested last, as the form that goes on past Esc and
 * clicks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/console_window.h"
#include "gui_fixture.h"
#include "platform/platform.h"

namespace quorix::gui::testing {
namespace {

using platform::key::kBackspace;
using platform::key::kEnter;
using platform::key::kEsc;
using platform::key::kExtended;
using platform::key::kScanF1;
using platform::key::kScanF3;
using platform::key::kScanLeft;
constexpr int kScanF2 = 60;

class LineEditorTest : public GuiTest {
 protected:
  // The prompt takes columns 1 to 5 of row 1, so typed text starts at column 6. The expected rows,
  // wraps and cursor columns below count on this.
  LineEditorTest() {
    console.ClearWindow();
    console.WriteText("C:\\> ");
  }

  // Keys are held as int so that a code page 437 character such as 0x81 arrives as 129 and not as
  // a negative char.
  void PushKeys(const std::vector<int>& keys) {
    for (int key : keys) platform.PushKey(key);
  }

  ConsoleWindow console{toolkit, 15, 35, 345, 182, 15, 3};
};

struct EditCase {
  const char* name;
  std::string lastLine;
  std::vector<int> keys;  // an extended key is 0 followed by its scan code
  // With Remember::No the toolkit's last line must survive the edit: "OLD" is still there after
  // "X" is entered.
  Remember remember;
  std::string line;       // what ReadLine gives
  std::string lastAfter;  // LastLine afterwards
};

TEST_F(LineEditorTest, EditsTheLineAsTheKeysSay) {
  // F1 copies the one remembered character at the current length, so three presses on an empty
  // line give D, I, R. F3 appends the rest from that length on: after "DIX" (length 3) the
  // remembered "DIR A:" supplies " A:". Once the typed line is as long as the remembered one, both
  // add nothing.
  const std::vector<EditCase> cases = {
      {"typed and remembered", "", {'d', 'i', 'r', ' ', 'a', ':', kEnter}, Remember::Yes, "dir a:", "dir a:"},
      {"typed, not remembered", "OLD", {'X', kEnter}, Remember::No, "X", "OLD"},
      {"F1 three times",
       "DIR A:",
       {kExtended, kScanF1, kExtended, kScanF1, kExtended, kScanF1, kEnter},
       Remember::Yes,
       "DIR",
       "DIR"},
      {"F3 on an empty line", "DIR A:", {kExtended, kScanF3, kEnter}, Remember::Yes, "DIR A:", "DIR A:"},
      {"F3 adds what lies beyond the typed length",
       "DIR A:",
       {'D', 'I', 'X', kExtended, kScanF3, kEnter},
       Remember::Yes,
       "DIX A:",
       "DIX A:"},
      {"F1 and F3 past the remembered line",
       "AB",
       {'A', 'B', 'C', kExtended, kScanF1, kExtended, kScanF3, kEnter},
       Remember::Yes,
       "ABC",
       "ABC"},
      {"Backspace removes the last character",
       "",
       {'D', 'I', 'X', kBackspace, 'R', kEnter},
       Remember::Yes,
       "DIR",
       "DIR"},
      {"Backspace on an empty line", "", {kBackspace, 'A', kEnter}, Remember::Yes, "A", "A"},
      {"other extended keys are ignored", "DIR", {'C', kExtended, kScanF2, kEnter}, Remember::Yes, "C", "C"},
      {"code page 437 characters are typed", "", {0x81, 0xE1, kEnter}, Remember::Yes, "\x81\xE1", "\x81\xE1"},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    console.ClearWindow();
    console.WriteText("C:\\> ");
    // Console, transcript and toolkit outlive each round. The transcript is compared as a whole
    // below, so rows of an earlier case would make it fail.
    transcript.rows.clear();
    toolkit.lastLine = c.lastLine;
    PushKeys(c.keys);
    std::string line;
    EXPECT_EQ(console.EditLine(line, c.remember), EditEnd::Enter);
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(toolkit.lastLine, c.lastAfter);
    EXPECT_EQ(console.RowText(1).substr(0, 5 + line.size()), "C:\\> " + line);
    EXPECT_EQ(console.CursorRow(), 2);
    EXPECT_EQ(console.CursorColumn(), 1);
    EXPECT_EQ(transcript.rows, std::vector<std::string>{"C:\\> " + line});
  }
}

TEST_F(LineEditorTest, TheTextGivenCountsAsTypedAndEditingContinuesIt) {
  // EditLine is given "CD" as already typed, so the caller puts it on the screen first. The keys
  // then make "CD\", erase back to "C" and add X.
  console.WriteText("CD");
  PushKeys({'\\', kBackspace, kBackspace, 'X', kEnter});
  std::string line = "CD";
  EXPECT_EQ(console.EditLine(line, Remember::Yes), EditEnd::Enter);
  EXPECT_EQ(line, "CX");
  EXPECT_EQ(transcript.rows.back(), "C:\\> CX");
}

// A mistyped line longer than a row must be clearable: Backspace and the left
// arrow go back over the wrap, up to the line's start and no further.
TEST_F(LineEditorTest, BackspaceAndTheLeftArrowGoBackOverTheWrapToTheLineStart) {
  // Text wraps after 40 characters although the window reports 41 columns, so row 1 has room for
  // 35 behind the prompt of 5.
  ASSERT_EQ(console.Columns(), 41);
  const std::string typed(50, 'X');  // the prompt and 35 on row 1, 15 on row 2
  struct Case {
    const char* name;
    std::vector<int> eraseKey;
  } const cases[] = {{"Backspace", {kBackspace}}, {"left arrow", {kExtended, kScanLeft}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    console.ClearWindow();
    console.WriteText("C:\\> ");
    for (char ch : typed) platform.PushKey(ch);
    // Two more presses than typed characters: the prompt stays.
    for (std::size_t i = 0; i < typed.size() + 2; ++i) PushKeys(c.eraseKey);
    PushKeys({'V', 'E', 'R', kEnter});
    std::string line;
    EXPECT_EQ(console.EditLine(line, Remember::No), EditEnd::Enter);
    EXPECT_EQ(line, "VER");
    EXPECT_EQ(WithoutTrailingBlanks(console.RowText(1)), "C:\\> VER");
    EXPECT_EQ(WithoutTrailingBlanks(console.RowText(2)), "");
    // Row 2 and not 3: erasing brought the cursor back to row 1 before Enter moved it down.
    EXPECT_EQ(console.CursorRow(), 2);
  }
}

TEST_F(LineEditorTest, ALineRetypedAfterBackingOverTheWrapWrapsAtTheSameColumn) {
  const std::string first(36, 'A');  // fills row 1 after the prompt, one on row 2
  for (char ch : first) platform.PushKey(ch);
  // Two Backspaces cut 36 characters to 34 and cross the wrap. B is then the 35th and fills row 1,
  // and C must start row 2.
  PushKeys({kBackspace, kBackspace, 'B', 'C', kEnter});
  std::string line;
  EXPECT_EQ(console.EditLine(line, Remember::No), EditEnd::Enter);
  EXPECT_EQ(line, std::string(34, 'A') + "BC");
  EXPECT_EQ(console.RowText(1), "C:\\> " + std::string(34, 'A') + "B");
  EXPECT_EQ(WithoutTrailingBlanks(console.RowText(2)), "C");
}

// Esc stores nothing even with Remember::Yes and does not start a new row. The cursor stays behind
// the text: 5 for the prompt, 2 for "DI", so column 8.
TEST_F(LineEditorTest, EscAbortsAndKeepsTheText) {
  PushKeys({'D', 'I', kEsc});
  std::string line;
  EXPECT_EQ(console.EditLine(line, Remember::Yes), EditEnd::Escape);
  EXPECT_EQ(line, "DI");
  EXPECT_EQ(toolkit.lastLine, "");
  EXPECT_EQ(console.CursorRow(), 1);
  EXPECT_EQ(console.CursorColumn(), 8);
}

TEST_F(LineEditorTest, RefusedKeysBeepAndChangeNothing) {
  struct Case {
    const char* name;
    std::string line;
    int key;
  };
  // A line holds at most 255 characters; one more is refused like a control key, with the tone and
  // no change to the line.
  const std::vector<Case> cases = {
      {"a control key", "DIR", 1},
      {"Tab", "DIR", 9},
      {"a character on a full line", std::string(255, 'x'), 'y'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    toneLog.str("");
    console.ClearWindow();
    platform.PushKey(c.key);
    platform.PushKey(kEnter);
    std::string line = c.line;
    EXPECT_EQ(console.EditLine(line, Remember::No), EditEnd::Enter);
    EXPECT_EQ(line, c.line);
    EXPECT_NE(toneLog.str().find("500 Hz 200 ms"), std::string::npos) << toneLog.str();
  }
}

// A held key or a paste past a full line: one beep while it sounds, not one
// queued behind the other for every key, so the editor answers right after.
TEST_F(LineEditorTest, KeysRefusedWhileTheBeepSoundsAreDroppedWithoutABeepOfTheirOwn) {
  struct Case {
    const char* name;
    std::string line;
    std::vector<int> keysBefore;  // all there at once, as a burst
    int waitMs;                   // then a pause before the keys after it (0: none)
    std::vector<int> keysAfter;
    std::string lineAfter;
    int beeps;
  };
  const std::string full(255, 'x');
  const std::string almostFull(254, 'x');
  // The burst is 1001 keys. The leading 'a' takes the 255th and last place, the first 'b' beeps,
  // and the other 999 must vanish while that tone sounds.
  std::vector<int> burst(1000, 'b');
  burst.insert(burst.begin(), 'a');
  // In the second case Backspace is a key the editor takes, so it must not be dropped with the
  // refused ones: 255 goes down to 254 and 'q' fills the line again. In the last case the pause of
  // 1000 ms outlasts the 200 ms tone, so the third 'y' earns a second beep.
  const std::vector<Case> cases = {
      {"a burst past a full line", almostFull, burst, 0, {}, almostFull + "a", 1},
      {"the burst ends at a key the editor takes",
       full,
       {'y', 'y', 'y', kBackspace, 'q'},
       0,
       {},
       almostFull + "q",
       1},
      {"stray control codes", "DIR", {1, 9, 9, 2, 'x'}, 0, {}, "DIRx", 1},
      {"a key after the beep has ended beeps again", full, {'y', 'y'}, 1000, {'y'}, full, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    toneLog.str("");
    console.ClearWindow();
    console.WriteText(c.line);  // the line given counts as typed and shown
    PushKeys(c.keysBefore);
    // A wait is queued only when asked for, which keeps the keys of the other cases one unbroken
    // burst.
    if (c.waitMs > 0) platform.PushWait(c.waitMs);
    PushKeys(c.keysAfter);
    platform.PushKey(kEnter);
    std::string line = c.line;
    EXPECT_EQ(console.EditLine(line, Remember::No), EditEnd::Enter);
    EXPECT_EQ(line, c.lineAfter);
    const std::string tones = toneLog.str();
    int beeps = 0;
    // Counts the tone's entries in the log by searching on from just behind each hit.
    for (std::size_t at = tones.find("500 Hz 200 ms"); at != std::string::npos;
         at = tones.find("500 Hz 200 ms", at + 1)) {
      ++beeps;
    }
    EXPECT_EQ(beeps, c.beeps) << tones.substr(0, 200);
  }
}

// A press returns without ending the row, so the caller can deal with the click and call again
// with the same line. The transcript therefore gets one row, "C:\> DIR", from the two calls. The
// button's release, queued for the second call, must not end that one.
TEST_F(LineEditorTest, AMousePressEndsTheEditorAtOnceAndTheNextCallContinues) {
  InStages({
      [&] { platform.PushText("DI"); },
      [&] { platform.PushMouse(200, 100, 1); },
      [&] {
        platform.PushMouse(200, 100, 0);
        platform.PushText("R");
        platform.PushKey(kEnter);
      },
  });
  std::string line;
  EXPECT_EQ(console.EditLine(line, Remember::Yes), EditEnd::LeftButton);
  EXPECT_EQ(line, "DI");
  EXPECT_EQ(mouse.LastButtons(), 1);
  EXPECT_EQ(console.CursorRow(), 1);
  EXPECT_EQ(console.RowText(1), "C:\\> DI");

  EXPECT_EQ(console.EditLine(line, Remember::Yes), EditEnd::Enter);
  EXPECT_EQ(line, "DIR");
  EXPECT_EQ(transcript.rows, std::vector<std::string>{"C:\\> DIR"});
}

TEST_F(LineEditorTest, TheBlinkingUnderlineIsGoneWhenTheEditorReturns) {
  const std::vector<std::uint8_t> before = Page0();
  // Time passes first, so that the underline blinks a few times.
  InStages({[&] { platform.PushWait(1000); }, [&] { platform.PushKey(kEsc); }});
  std::string line;
  EXPECT_EQ(console.EditLine(line, Remember::No), EditEnd::Escape);
  EXPECT_TRUE(SameScreen(before, Page0()));
  // Shows that the time really passed, since an editor left before the first blink would meet the
  // screen check too.
  EXPECT_GE(platform.ElapsedMs(), 1000);
}

// Esc and a press would each end EditLine, but ReadLine has no end reason to return and must carry
// on with the text so far: A, B and C arrive around them and form one line.
TEST_F(LineEditorTest, TheConsoleInputIgnoresEscAndClicksUntilEnter) {
  InStages({
      [&] {
        platform.PushText("A");
        platform.PushKey(kEsc);
        platform.PushText("B");
      },
      [&] { platform.PushMouse(100, 100, 2); },
      [&] {
        platform.PushMouse(100, 100, 0);
        platform.PushText("C");
        platform.PushKey(kEnter);
      },
  });
  std::string line;
  console.ReadLine(line, Remember::Yes);
  EXPECT_EQ(line, "ABC");
  EXPECT_EQ(toolkit.lastLine, "ABC");
}

// Without Enter the only way out is the platform's close request. ReadLine must notice it, or it
// would wait forever, and it keeps what was typed.
TEST_F(LineEditorTest, TheConsoleInputGivesUpWhenThePlatformCloses) {
  platform.PushText("AB");
  std::string line;
  console.ReadLine(line, Remember::Yes);  // the queue runs dry: the window is closing
  EXPECT_EQ(line, "AB");
  EXPECT_TRUE(platform.CloseRequested());
}

}  // namespace
}  // namespace quorix::gui::testing
