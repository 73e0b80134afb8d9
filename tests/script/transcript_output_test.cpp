/*
 * Pins the exact text that a run's transcript is made of: message boxes, lists, console rows, the
 * whole screen and a paged window. The formatting functions are called directly, and
 * StreamTranscript writes into a string stream to show that it adds just a newline to each entry.
 * Text goes in with the screen's one-byte characters, such as \x81 and \x84, and must come out as
 * UTF-8.
 */
#include "app/script/transcript_output.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "gui/console_window.h"
#include "gui/paged_text_window.h"
#include "gui/text_page.h"
#include "support/test_toolkit.h"

namespace quorix::script {
namespace {

// A box has three parts in its line even when one is empty or blank, so an empty middle part shows
// as two bars with two blanks between them. An empty console row still writes its newline.
TEST(TranscriptOutput, BoxLinesAreTrimmedJoinedAndInUtf8) {
  EXPECT_EQ(BoxLine("  Virus found!  ", "", " in C:\\SONG.COM"), "[box] Virus found! |  | in C:\\SONG.COM");
  EXPECT_EQ(BoxLine("\x84rger", "   ", "x"), "[box] \xC3\xA4rger |  | x");

  std::ostringstream out;
  StreamTranscript sink(out);
  sink.ConsoleRow("C:\\> type \x81");
  sink.MessageBoxShown(" A ", "B", "C ");
  sink.ConsoleRow("");
  EXPECT_EQ(out.str(), "C:\\> type \xC3\xBC\n[box] A | B | C\n\n");
}

// Of the 15 lines, the empty one at index 1 stays because text follows it, while those from index
// 4 on are dropped. Blanks inside a line are kept, and a list with nothing in it leaves the bare
// tag.
TEST(TranscriptOutput, ListLinesLeaveOutTrailingBlanksAndTheEmptyLinesAtTheEnd) {
  std::vector<std::string> lines(15);
  lines[0] = "4096                  ";
  lines[1] = "";
  lines[2] = "..             (DIR)";
  lines[3] = "\x84rger";
  EXPECT_EQ(ListLine(lines), "[list] 4096 |  | ..             (DIR) | \xC3\xA4rger");
  EXPECT_EQ(ListLine(std::vector<std::string>(15)), "[list]");

  std::ostringstream out;
  StreamTranscript sink(out);
  sink.ListShown(lines);
  EXPECT_EQ(out.str(), ListLine(lines) + "\n");
}

TEST(TranscriptOutput, TheScreenShowsEveryRowWithoutTrailingBlanks) {
  testing::TestToolkit kit;
  gui::ConsoleWindow console{kit.toolkit, 15, 35, 345, 182, 15, 3};
  console.ClearWindow();
  console.WriteLine("first   ");
  console.WriteText("C:\\> \x81");

  std::string expected = "--- screen\nfirst\nC:\\> \xC3\xBC\n";
  // Rows 1 and 2 are already in the text, so the empty ones start at 3.
  for (int row = 3; row <= console.Rows(); ++row) expected += "\n";
  expected += "---\n";
  EXPECT_EQ(ScreenText(console), expected);
  // The expected text is built from Rows() itself, so this keeps the comparison from passing on a
  // tiny window.
  EXPECT_GT(console.Rows(), 10);
}

TEST(TranscriptOutput, APagedWindowShowsItsPageNumberAndRowsOrThatItIsHidden) {
  testing::TestToolkit kit;
  gui::PagedTextWindow window{kit.toolkit, 319, 232, 637, 347, 3, 2, "Help"};
  EXPECT_EQ(WindowPageText("help", window, 0, 0), "--- help hidden\n---\n");

  gui::TextPage page;
  page.SetLine(1, "FIRST  ");
  // The literal is split because a hex escape takes in every hex digit that follows: unsplit, the
  // "be" of "ber" would become part of \x81.
  page.SetLine(3,
               "\x81"
               "ber");
  window.LoadPage(page);
  window.ShowPage(4, 29);
  std::string expected =
      "--- help 4/29\nFIRST\n\n\xC3\xBC"
      "ber\n";
  for (int row = 4; row <= window.Rows(); ++row) expected += "\n";
  expected += "---\n";
  EXPECT_EQ(WindowPageText("help", window, 4, 29), expected);
  EXPECT_EQ(window.Rows(), 11);
}

}  // namespace
}  // namespace quorix::script
