#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "gui/menu_bar.h"
#include "memory/memory.h"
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

// The switched-off PC as the user meets it: what the State menu marks, what
// main memory lists and what the console shows.
std::string OffState(testing::StartedLab& run) {
  auto& lab = run.t.lab;
  std::string state = run.t.shell.session.machineOn ? "on" : "off";
  state += MarkOf(run.t.shell, kState, kStateOff) == '>' ? ", Off marked" : ", Off not marked";
  for (const auto& program : lab.memory().Programs()) state += ", memory lists " + program->name;
  for (int row = 1; row <= lab.console().Rows(); ++row) {
    if (!lab.console().RowText(row).empty())
      state += ", console shows \"" + lab.console().RowText(row) + "\"";
  }
  return state;
}

// Off chosen while a boot waits at its question, then at once Cold boot and
// Warm boot: Off's event is carried out first, and a boot chosen while the
// PC is off does nothing, neither at once nor once the work has unwound. The
// PC stays off, its memory empty and its screen clear, until On.
TEST(MenuCommands, ABootChosenWhileThePcIsOffNeverRuns) {
  testing::StartedLab run;
  auto& lab = run.t.lab;
  const auto choose = [&](int item) {
    run.Key(platform::key::kEsc);
    run.Extended(platform::key::kScanRight);
    for (int i = 1; i < item; ++i) run.Extended(platform::key::kScanDown);
    run.Key(platform::key::kEnter);
  };
  const auto asks = [&] {
    return lab.console().RowText(lab.console().CursorRow()) == "Replace and strike RETURN when ready";
  };
  std::string whileOff;
  bool askedAtBoot = false, onAgain = false;
  int step = 0;
  // Each step acts once the program asks for input in the state it needs;
  // until then a short wait passes.
  run.t.platform.SetInputSource([&] {
    switch (step) {
      case 0:  // floppy 3, no system disk, into drive A:; then Warm boot
        run.Drag(589, 120, 500, 150);
        choose(kWarmBoot);
        break;
      case 1:
        if (!asks()) {
          run.t.platform.PushWait(10);
          return true;
        }
        askedAtBoot = true;
        // The floppy out, so that a boot would go on from the hard disk.
        run.Drag(510, 142, 589, 120);
        choose(kStateOff);
        choose(kColdBoot);
        choose(kWarmBoot);
        run.t.platform.PushWait(60'000);
        break;
      case 2:
        whileOff = OffState(run);
        choose(kStateOn);
        run.AtPrompt();
        break;
      case 3:
        onAgain = run.t.shell.session.machineOn && !lab.memory().Programs().RingIsEmpty();
        return false;
    }
    ++step;
    return true;
  });
  shell::RunProgram(run.t.shell);
  EXPECT_TRUE(askedAtBoot);
  EXPECT_EQ(whileOff, "off, Off marked");
  EXPECT_TRUE(onAgain);
}

TEST(MenuCommands, TheBootsUnwoundPartsDoNothingWhileThePcIsOff) {
  testing::StartedLab run;
  auto& lab = run.t.lab;
  std::string afterCold, afterWarm;
  run.Run({[&] {
    run.t.shell.session.chosenMenu = kState;
    run.t.shell.session.chosenItem = kStateOff;
    shell::DoMenuCommand(run.t.shell, kState, kStateOff);
    shell::AfterPendingEvent(run.t.shell);
    for (const int boot : {kColdBoot, kWarmBoot}) {
      run.t.shell.session.chosenItem = boot;
      lab.flags.eventPending = true;
      shell::AfterPendingEvent(run.t.shell);
      (boot == kColdBoot ? afterCold : afterWarm) = OffState(run);
    }
  }});
  EXPECT_EQ(afterCold, "off, Off marked");
  EXPECT_EQ(afterWarm, "off, Off marked");
}

// The version as the top CMakeLists.txt sets it: project(quorix VERSION x.y.z ...).
std::string ProjectVersion() {
  std::ifstream in(QUORIX_SOURCE_DIR "/CMakeLists.txt");
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::smatch version;
  if (!std::regex_search(text, version, std::regex(R"(project\(quorix VERSION ([0-9.]+))"))) return "none";
  return version[1];
}

TEST(MenuCommands, AboutShowsTheVersionAndCountsTheCatalogueWithTheUserDefinedVirus) {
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
  EXPECT_EQ(run.sink.boxes[0][0], "QUORIX " + ProjectVersion());
  EXPECT_EQ(run.sink.boxes[0][2], std::to_string(size) + " viruses in the catalogue");
}

TEST(MenuCommands, QuitFromTheMenuEndsTheProgram) {
  testing::StartedLab run;
  bool asked = false;
  EXPECT_EQ(run.Run({[&] {
                       run.Key(platform::key::kEsc);
                       // Quit is the fourth item, after About and the laboratories.
                       for (int i = 1; i < kQuit; ++i)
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
