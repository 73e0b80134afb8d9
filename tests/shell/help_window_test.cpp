/*
 * Checks how the Help window picks, shows and turns its pages, and what the Info window does when
 * closed. A page is asked for by number, by key or through a menu item, and the tests read it back
 * as a page number and as the heading in row 1. Clicks are only queued; they take effect when
 * ServeButtons is called, so a call follows each Click.
 */
#include "shell/info/help_window_contents.h"

#include <gtest/gtest.h>

#include <string>

#include "gui/hot_rect.h"
#include "gui/paged_text_window.h"
#include "shell/info/info_window_contents.h"
#include "shell/menu_commands.h"
#include "shell/menu_table.h"
#include "shell/program.h"
#include "support/shell_test_lab.h"

namespace quorix {
namespace {

class HelpWindowTest : public ::testing::Test {
 protected:
  HelpWindowTest() { t.lab.mouse.InitMouse(); }
  shell::HelpWindowContents& help() { return t.shell.help(); }
  gui::PagedTextWindow& window() { return t.shell.helpWindow(); }
  void Click(const gui::HotRect& r) {
    t.platform.PushMouse(r.x, r.y, 1);
    t.platform.PushMouse(r.x, r.y, 0);
    t.platform.WaitForInput(10);  // the press is there when the window looks
  }

  testing::ShellTestLab t;
};

TEST_F(HelpWindowTest, TheStartShowsTheScreenLayoutPage) {
  std::string firstRow;
  bool visible = false;
  t.platform.SetInputSource([&] {
    // Read from inside the input source, while the program is still running; the checks come after
    // it has ended.
    firstRow = window().RowText(1);
    visible = window().Visible();
    return false;
  });
  shell::RunProgram(t.shell);
  EXPECT_TRUE(visible);
  EXPECT_EQ(firstRow, "SCREEN SETUP");
  EXPECT_EQ(help().ShownNumber(), 1);
  EXPECT_EQ(help().PageCount(), 29);
  EXPECT_EQ(window().Title(), "Help");
}

TEST_F(HelpWindowTest, ThePageButtonsStopAtTheFirstAndTheLastPage) {
  struct Case {
    int from;
    int delta;
    int to;
  } const cases[] = {{1, -1, 1}, {1, +1, 2}, {29, +1, 29}, {29, -1, 28}, {0, +1, 1}, {0, -1, 1}};
  // Results are held within 1 to 29: 29 + 1 stays 29, and from page 0 both 0 + 1 and 0 - 1 end on
  // 1.
  for (const auto& c : cases) {
    help().ShowTopic(c.from, {});
    ASSERT_EQ(help().ShownNumber(), c.from);
    help().TurnPage(c.delta);
    EXPECT_EQ(help().ShownNumber(), c.to) << c.from << " " << c.delta;
  }
}

TEST_F(HelpWindowTest, LoadingAPageReusesTheRecordAndShowsOnlyThatPage) {
  help().ShowTopic(12, {});
  const gui::TextPage* record = help().ShownPage();
  const std::string dosPage = window().RowText(1);
  help().ShowTopic(0, "maustasten");
  // The same address: the new page overwrites the old record, so a pointer kept from before now
  // shows the new text.
  EXPECT_EQ(help().ShownPage(), record);
  EXPECT_EQ(help().ShownNumber(), 8);
  EXPECT_EQ(window().RowText(1), "THE MOUSE");
  EXPECT_NE(window().RowText(1), dosPage);
  // A record linked to itself both ways is first and last page at once.
  EXPECT_EQ(record->next, record);
  EXPECT_EQ(record->prev, record);
}

// Turning back stops at page 1, so page 0 is reached by asking for it, not by leafing.
TEST_F(HelpWindowTest, TheVirusPicturesKeyShowsPageZero) {
  help().ShowTopic(0, "bs_virus");
  EXPECT_EQ(help().ShownNumber(), 0);
  EXPECT_EQ(window().RowText(1), "THE VIRUS PICTURE");
}

TEST_F(HelpWindowTest, ClicksOnTheButtons) {
  help().ShowTopic(5, {});
  Click(window().DownButton());
  help().ServeButtons();
  EXPECT_EQ(help().ShownNumber(), 6);
  Click(window().UpButton());
  help().ServeButtons();
  EXPECT_EQ(help().ShownNumber(), 5);
  Click(window().CloseBox());
  help().ServeButtons();
  EXPECT_FALSE(window().Visible());
  // A hidden window has no buttons.
  Click(window().DownButton());
  help().ServeButtons();
  // Closing keeps the page number here; the Info window, by contrast, drops its pages.
  EXPECT_EQ(help().ShownNumber(), 5);
}

TEST_F(HelpWindowTest, EachHelpMenuTopicShowsItsPageAndASeparatorThePageAgain) {
  const struct {
    int item;
    int page;
    std::string heading;
  } topics[] = {{1, 1, "SCREEN SETUP"},          {3, 8, "THE MOUSE"},         {4, 10, "THE KEYBOARD"},
                {5, 11, "DISKS AND THEIR KEYS"}, {7, 12, "DOS COMMANDS (1)"}, {8, 15, "PROGRAMS"},
                {10, 20, "MENU QUORIX"},         {11, 22, "MENU STATE"},      {12, 23, "MENU VIRUS"},
                {13, 27, "MENU SETTINGS"},       {14, 28, "MENU INFO"}};
  for (const auto& topic : topics) {
    shell::DoMenuCommand(t.shell, shell::menu::kHelp, topic.item);
    EXPECT_EQ(help().ShownNumber(), topic.page) << topic.heading;
    EXPECT_EQ(window().RowText(1), topic.heading);
  }
  for (const int separator : {2, 6, 9}) {
    // No menu topic leads to page 17, so still being there proves the separator chose nothing.
    help().ShowTopic(17, {});
    shell::DoMenuCommand(t.shell, shell::menu::kHelp, separator);
    EXPECT_EQ(help().ShownNumber(), 17) << "separator " << separator;
  }
}

TEST_F(HelpWindowTest, TheInfoWindowsCloseBoxReleasesItsPages) {
  auto& info = t.shell.info();
  auto& infoWindow = t.shell.infoWindow();
  info.ShowDisk(0);
  Click(infoWindow.DownButton());
  info.ServeButtons();
  EXPECT_EQ(info.ShownNumber(), 2);
  Click(infoWindow.CloseBox());
  info.ServeButtons();
  EXPECT_FALSE(infoWindow.Visible());
  EXPECT_EQ(info.ShownPage(), nullptr);
  EXPECT_EQ(info.PageCount(), 0);
}

}  // namespace
}  // namespace quorix
