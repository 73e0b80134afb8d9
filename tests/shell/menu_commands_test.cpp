#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/menu_bar.h"
#include "shell/help_topics.h"
#include "shell/menu_commands.h"
#include "shell/menu_table.h"
#include "shell/virus_desk.h"
#include "started_lab.h"

namespace quorix {
namespace {

using namespace shell::menu;

// The first character of an item: ">" when marked.
char MarkOf(shell::Shell& shell, int menuNumber, int item) {
  return shell.menuBar().ItemText(menuNumber, item).front();
}

TEST(MenuCommands, StateAndSettingsStartMarkedAndTheMarksFollowTheirFlags) {
  testing::StartedLab run;
  auto& shell = run.t.shell;
  auto& lab = run.t.lab;
  std::string atStart, afterToggles, afterTwice, whileOff;
  const auto marks = [&] {
    return std::string{MarkOf(shell, kState, kStateOn), MarkOf(shell, kState, kStateOff),
                       MarkOf(shell, kSettings, kTraceMode), MarkOf(shell, kSettings, kRedColoring)};
  };
  bool traceAfter = true, redAfter = true;
  run.Run({[&] {
             atStart = marks();
             shell::DoMenuCommand(shell, kSettings, kTraceMode);
             shell::DoMenuCommand(shell, kSettings, kRedColoring);
             afterToggles = marks();
             traceAfter = lab.trace.TraceMode();
             redAfter = shell.session.redColoring;
             shell::DoMenuCommand(shell, kSettings, kTraceMode);
             shell::DoMenuCommand(shell, kSettings, kRedColoring);
             afterTwice = marks();
             shell.session.chosenMenu = kState;
             shell.session.chosenItem = kStateOff;
             shell::DoMenuCommand(shell, kState, kStateOff);
             run.AtPrompt();
           },
           [&] { whileOff = marks(); }});
  EXPECT_EQ(atStart, "> >>");
  EXPECT_FALSE(traceAfter);
  EXPECT_FALSE(redAfter);
  EXPECT_EQ(afterToggles, ">   ");
  EXPECT_EQ(afterTwice, "> >>");
  EXPECT_EQ(whileOff, " >>>");
  EXPECT_TRUE(lab.trace.TraceMode());
  EXPECT_TRUE(shell.session.redColoring);
}

TEST(MenuCommands, AboutCountsTheCatalogueWithTheUserDefinedVirus) {
  testing::StartedLab run;
  run.Run({[&] {
    run.Key(platform::key::kEsc);
    run.Key(platform::key::kEnter);  // About QUORIX
    run.Key(platform::key::kEnter);  // closes the box
    run.AtPrompt();
  }});
  ASSERT_EQ(run.sink.boxes.size(), 1u);
  const std::size_t size = run.t.shell.viruses().CatalogueSize();
  EXPECT_GT(size, 100u);
  EXPECT_EQ(run.sink.boxes[0][2], std::to_string(size) + " viruses in the catalogue");
}

TEST(MenuCommands, QuitFromTheMenuEndsTheProgram) {
  testing::StartedLab run;
  bool asked = false;
  EXPECT_EQ(run.Run({[&] {
                       run.Key(platform::key::kEsc);
                       run.t.platform.PushExtendedKey(platform::key::kScanDown);
                       run.Key(platform::key::kEnter);
                       run.AtPrompt();
                     },
                     [&] { asked = true; }}),
            0);
  EXPECT_TRUE(run.t.lab.flags.quitRequested);
  EXPECT_FALSE(asked);  // nothing was read after Quit
}

TEST(MenuCommands, TheRightClickTopicIsWhatIsUnderThePointer) {
  const struct {
    int x, y;
    std::string_view topic;
  } cases[] = {
      {489, 40, shell::kVirusPictureTopic}, {589, 40, shell::kFloppyTopic},
      {600, 210, shell::kFloppyTopic},      {478, 133, shell::kComputerTopic},
      {401, 105, shell::kComputerTopic},    {300, 300, shell::kMouseTopic},
      {589, 240, shell::kMouseTopic},
  };
  for (const auto& c : cases) {
    testing::StartedLab run;
    std::string_view topic;
    run.Run({[&] {
               run.Mouse(c.x, c.y, 0);
               run.AtPrompt();
             },
             [&] { topic = shell::ContextHelpTopic(run.t.shell); }});
    EXPECT_EQ(topic, c.topic) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace quorix
