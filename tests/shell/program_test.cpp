#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "gui/toolkit.h"
#include "platform/framebuffer.h"
#include "shell/menu_commands.h"
#include "shell/menu_table.h"
#include "shell/program.h"
#include "support/recording_transcript.h"
#include "support/shell_test_lab.h"

namespace quorix {
namespace {

// Runs the whole program on the given typed lines; the script's end quits.
struct ProgramRun {
  explicit ProgramRun(std::vector<std::string> arguments = {}) : t(std::move(arguments)) {
    t.lab.toolkit.transcript = &sink;
  }
  int Run(const std::vector<std::string>& lines) {
    for (const auto& line : lines) {
      t.platform.PushText(line);
      t.platform.PushKey(platform::key::kEnter);
    }
    t.platform.SetInputSource([this] {
      if (!firstPrompt) firstPrompt = t.lab.screen;
      return false;
    });
    return shell::RunProgram(t.shell);
  }
  testing::ShellTestLab t;
  testing::RecordingTranscript sink;
  std::optional<platform::Framebuffer> firstPrompt;  // the screen when input ran out
};

TEST(Program, EndsWithExitCodeZeroWhenTheInputIsUsedUp) {
  ProgramRun run;
  EXPECT_EQ(run.Run({}), 0);
  EXPECT_TRUE(run.t.lab.flags.quitRequested);
}

TEST(Program, EmptyAndBlankLinesExecuteNothingAndPromptAgain) {
  ProgramRun run;
  run.Run({"", "    "});
  // Each Enter leaves the prompt's row; nothing is written in between.
  ASSERT_GE(run.sink.rows.size(), 2u);
  const auto n = run.sink.rows.size();
  EXPECT_EQ(run.sink.rows[n - 2], "C:\\>");
  EXPECT_EQ(run.sink.rows[n - 1], "C:\\>");
}

TEST(Program, QuitWhileTheConsoleWaitsDiscardsTheHalfTypedLine) {
  ProgramRun run;
  run.t.platform.PushText("dir");  // no Enter: the script ends while typing
  EXPECT_EQ(run.Run({}), 0);
  EXPECT_TRUE(run.t.shell.session.inputLine.empty());
  for (const auto& row : run.sink.rows) EXPECT_EQ(row.find("DIR"), std::string::npos) << row;
}

TEST(Program, QuitInsideARunningProgramUnwindsToTheMainLoopAndRunsNothingMore) {
  ProgramRun run;
  // RECHNER asks for its problem; the script ends there, which is Quit:
  // RECHNER gives up without a word and no further prompt is written.
  EXPECT_EQ(run.Run({"rechner"}), 0);
  EXPECT_TRUE(run.t.lab.flags.quitRequested);
  ASSERT_FALSE(run.sink.rows.empty());
  EXPECT_EQ(run.sink.rows.back(), "the problem:");
}

TEST(Program, StateOffChosenWhileAProgramWaitsSwitchesOffAndClearsTheConsole) {
  testing::ShellTestLab t;
  testing::RecordingTranscript sink;
  t.lab.toolkit.transcript = &sink;
  t.platform.PushText("rechner");
  t.platform.PushKey(platform::key::kEnter);
  int asked = 0;
  bool offAndCleared = false;
  t.platform.SetInputSource([&] {
    // RECHNER waits for its problem: the user chooses State Off, as the menu
    // would, and the half-typed answer is ended. The next look for input
    // comes from the switched-off machine.
    if (++asked > 1) {
      offAndCleared = !t.shell.session.machineOn;
      for (int row = 1; row <= t.lab.console().Rows(); ++row)
        offAndCleared = offAndCleared && t.lab.console().RowText(row).empty();
      return false;
    }
    t.shell.session.chosenMenu = shell::menu::kState;
    t.shell.session.chosenItem = shell::menu::kStateOff;
    shell::DoMenuCommand(t.shell, t.shell.session.chosenMenu, t.shell.session.chosenItem);
    t.platform.PushText("1+");
    t.platform.PushKey(platform::key::kEnter);
    return true;
  });
  EXPECT_EQ(shell::RunProgram(t.shell), 0);
  EXPECT_TRUE(offAndCleared);
  EXPECT_FALSE(t.shell.session.machineOn);
  EXPECT_TRUE(t.shell.session.inputLine.empty());
  // The calculator never answered the abandoned problem.
  for (const auto& row : sink.rows) EXPECT_EQ(row.find("-->"), std::string::npos) << row;
}

TEST(Program, OnlyAnExactFirstArgumentSelectsThreeInchFloppies) {
  const struct {
    std::vector<std::string> arguments;
    bool threeInch;
  } cases[] = {
      {{"/3"}, true},   {{"/3.5"}, true},     {{"/3,5"}, true}, {{"/3.50"}, false},
      {{"/35"}, false}, {{"x", "/3"}, false}, {{}, false},      {{"/3 "}, false},
  };
  for (const auto& c : cases) {
    ProgramRun run(c.arguments);
    run.Run({});
    EXPECT_EQ(run.t.shell.session.threeInchDisks, c.threeInch)
        << (c.arguments.empty() ? "(none)" : c.arguments.front());
  }
}

TEST(Program, DrawsTheDesktopPaletteAndConsoleWhereTheLayoutPutsThem) {
  ProgramRun run;
  run.Run({});
  ASSERT_TRUE(run.firstPrompt.has_value());
  const auto& screen = *run.firstPrompt;
  // Before the first prompt the desktop colours follow the disks: the notch
  // of every floppy shows the desktop blue (1) but for the write-protected
  // floppies 1 and 4, whose notch is covered in the body's grey.
  const std::uint8_t expectedPalette[16] = {1, 0, 7, 8, 7, 7, 7, 7, 7, 7, 1, 1, 7, 1, 4, 15};
  for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(screen.palette[i], expectedPalette[i]) << "entry " << i;

  const struct {
    int x, y, colour;
    const char* what;
  } pixels[] = {
      {5, 300, 0, "screen background"},      {15, 35, 3, "console top-left"},
      {345, 182, 3, "console bottom-right"}, {12, 33, 2, "monitor bezel"},
      {420, 155, 2, "computer case front"},  {490, 127, 1, "floppy drive slot"},
  };
  for (const auto& p : pixels) EXPECT_EQ(screen.Pixel(p.x, p.y), p.colour) << p.what;

  // The console is 16 rows of 41 columns.
  EXPECT_EQ(run.t.lab.console().Rows(), 16);
  EXPECT_EQ(run.t.lab.console().Columns(), 41);
}

TEST(Program, ShutdownLeavesTheScreenInTheBackgroundColour) {
  ProgramRun run;
  run.Run({});
  for (int y = 0; y < platform::Framebuffer::kHeight; y += 7)
    for (int x = 0; x < platform::Framebuffer::kWidth; x += 7)
      ASSERT_EQ(run.t.lab.screen.Pixel(x, y), 0) << x << "," << y;
}

}  // namespace
}  // namespace quorix
