// While the program waits for the user the pointer is the arrow; a waiting
// message box also says in the window's title what closes it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/notifications.h"
#include "gui/console_window.h"
#include "gui/mouse.h"
#include "platform/platform.h"
#include "shell/program.h"
#include "started_lab.h"

namespace quorix {
namespace {

using platform::key::kEnter;
using platform::key::kEsc;
using platform::key::kScanRight;

struct WaitCase {
  const char* name;
  std::function<void(testing::StartedLab&)> reach;      // from the prompt to the wait
  std::function<bool(testing::StartedLab&)> isWaiting;  // the dialogue is up
  std::function<void(testing::StartedLab&)> end;        // what ends the wait
  std::string title;                                    // the window's title meanwhile
};

// What the program shows at each wait for the user: the pointer and the
// window's title. The look is taken once the dialogue is up; until then each
// ask for input gets a mouse step that changes nothing.
struct Seen {
  platform::CursorShape pointer;
  std::string title;
};

void Drive(testing::StartedLab& run, const WaitCase& c, Seen& waiting, Seen& afterwards) {
  enum class Step { Reach, AtWait, AtPrompt, Done } step = Step::Reach;
  auto& platform = run.t.platform;
  platform.SetInputSource([&] {
    switch (step) {
      case Step::Reach:
        c.reach(run);
        step = Step::AtWait;
        return true;
      case Step::AtWait:
        if (!c.isWaiting(run)) {
          const platform::MouseState now = platform.CurrentMouse();
          run.Mouse(now.x, now.y, 0);
          return true;
        }
        waiting = Seen{platform.MouseCursor(), platform.Title()};
        c.end(run);
        run.AtPrompt();
        step = Step::AtPrompt;
        return true;
      case Step::AtPrompt:
        afterwards = Seen{platform.MouseCursor(), platform.Title()};
        step = Step::Done;
        return false;
      case Step::Done:
        break;
    }
    return false;
  });
  shell::RunProgram(run.t.shell);
}

TEST(WaitingCues, EveryWaitForTheUserShowsTheArrowAndABoxSaysHowItCloses) {
  const WaitCase cases[] = {
      {"the About box",
       [](auto& run) {
         run.Key(kEsc);
         run.Key(kEnter);
       },
       [](auto& run) { return run.sink.boxes.size() == 1; }, [](auto& run) { run.Key(kEnter); },
       "QUORIX - Enter, Esc or a right click closes the box"},
      {"the list of example viruses",
       [](auto& run) {
         run.Key(kEsc);
         run.Extended(kScanRight);
         run.Extended(kScanRight);
         run.Key(kEnter);
       },
       [](auto& run) { return run.sink.lists.size() == 1; }, [](auto& run) { run.Key(kEsc); }, "QUORIX"},
      {"the question of the empty drive", [](auto& run) { run.Type("a:"); },
       [](auto& run) {
         auto& console = run.t.lab.console();
         return console.RowText(console.CursorRow()).starts_with("Abort, Retry, Ignore?");
       },
       [](auto& run) { run.Type("a"); }, "QUORIX"},
  };
  for (const WaitCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::StartedLab run;
    Seen waiting, afterwards;
    Drive(run, c, waiting, afterwards);
    EXPECT_EQ(waiting.pointer, gui::ArrowCursor);
    EXPECT_EQ(waiting.title, c.title);
    // Back at the prompt: the line editor waits under the arrow, the title is plain.
    EXPECT_EQ(afterwards.pointer, gui::ArrowCursor);
    EXPECT_EQ(afterwards.title, "QUORIX");
  }
}

// The pointer each drive light saw switched on: the drive works, so the
// hourglass shows.
struct PointerAtEachLight : Notifications {
  explicit PointerAtEachLight(platform::HeadlessPlatform& host) : platform(host) {}
  void DriveLight(char, bool on) override {
    if (on) shapes.push_back(platform.MouseCursor());
  }
  platform::HeadlessPlatform& platform;
  std::vector<platform::CursorShape> shapes;
};

TEST(WaitingCues, TheHourglassShowsWhileACommandWorks) {
  testing::StartedLab run;
  PointerAtEachLight lights(run.t.platform);
  run.Run({[&] {
    run.t.lab.notify().AddListener(lights);
    run.Type("dir");
    run.AtPrompt();
  }});
  run.t.lab.notify().RemoveListener(lights);
  ASSERT_FALSE(lights.shapes.empty());
  for (const platform::CursorShape& shape : lights.shapes) EXPECT_EQ(shape, gui::HourglassCursor);
}

}  // namespace
}  // namespace quorix
