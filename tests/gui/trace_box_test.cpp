/*
 * Checks that a trace box stays silent when trace mode is off, and that its position carries over
 * from one Show to the next on the same object.
 */
#include "gui/trace_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui_fixture.h"
#include "platform/platform.h"

namespace quorix::gui::testing {
namespace {

using platform::key::kEnter;
using platform::key::kExtended;
using platform::key::kScanRight;

class TraceBoxTest : public GuiTest {
 protected:
  TraceBox box{toolkit};
};

TEST_F(TraceBoxTest, ShowsNothingAndWaitsForNothingWithTraceModeOff) {
  box.SetTraceMode(false);
  const auto before = platform.ElapsedMs();
  // No key is queued, and the clock must stand still as well as the transcript stay empty.
  box.Show("", "Infecting A:\\SONG.COM", "");
  EXPECT_TRUE(transcript.boxes.empty());
  EXPECT_EQ(platform.ElapsedMs(), before);
}

TEST_F(TraceBoxTest, TheNextBoxComesBackWhereTheUserLeftTheLast) {
  EXPECT_EQ(box.X(), TraceBox::kStartX);
  EXPECT_EQ(box.Y(), TraceBox::kStartY);
  // An arrow key arrives as two codes, the prefix first. Enter then closes the box, so all three
  // must be queued before Show.
  for (int key : {kExtended, kScanRight, kEnter}) platform.PushKey(key);
  box.Show("", "Infection attack program virus", "drive A");
  const int movedX = box.X();
  EXPECT_GT(movedX, TraceBox::kStartX);
  EXPECT_EQ(box.Y(), TraceBox::kStartY);

  // With Enter alone nothing moves the second box, so its X can only come from the first.
  platform.PushKey(kEnter);
  box.Show("", "Infection attack program virus", "drive C");
  EXPECT_EQ(box.X(), movedX);
  ASSERT_EQ(transcript.boxes.size(), 2u);
  EXPECT_EQ(transcript.boxes[1], (std::vector<std::string>{"", "Infection attack program virus", "drive C"}));
}

}  // namespace
}  // namespace quorix::gui::testing
