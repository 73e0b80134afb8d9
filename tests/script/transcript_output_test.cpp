#include "app/script/transcript_output.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "gui/console_window.h"
#include "support/test_toolkit.h"

namespace quorix::script {
namespace {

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

  std::ostringstream out;
  WriteScreen(out, console);
  std::string expected = "--- screen\nfirst\nC:\\> \xC3\xBC\n";
  for (int row = 3; row <= console.Rows(); ++row) expected += "\n";
  expected += "---\n";
  EXPECT_EQ(out.str(), expected);
  EXPECT_GT(console.Rows(), 10);
}

}  // namespace
}  // namespace quorix::script
