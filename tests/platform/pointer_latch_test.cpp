#include "platform/pointer_latch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framebuffer.h"

namespace quorix::platform {
namespace {

constexpr int kLastX = Framebuffer::kWidth - 1;
constexpr int kLastY = Framebuffer::kHeight - 1;

constexpr std::uint8_t kLeft = PointerLatch::kLeft;
constexpr std::uint8_t kRight = PointerLatch::kRight;

// A row of host events between two looks of the program, then what the two
// next looks see and whether a wait after each look would end at once.
struct ClickCase {
  const char* what;
  std::vector<std::string>
      events;              // "P1" press left, "R1" release left, "P2"/"R2" the right button, "L" a look
  std::vector<int> looks;  // the buttons each look sees
};

void Apply(PointerLatch& latch, const std::string& event, std::vector<int>& seen) {
  const std::uint8_t bit = event.size() > 1 && event[1] == '2' ? kRight : kLeft;
  if (event[0] == 'P') latch.Press(bit);
  if (event[0] == 'R') latch.Release(bit);
  if (event[0] == 'L') seen.push_back(latch.Look(false).buttons);
}

TEST(PointerLatch, AQuickClickIsSeenDownOnceThenUp) {
  const std::vector<ClickCase> cases = {
      {"a click between two looks", {"P1", "R1", "L", "L"}, {kLeft, 0}},
      {"a press seen, then its release", {"P1", "L", "R1", "L"}, {kLeft, 0}},
      {"a held button", {"P1", "L", "L"}, {kLeft, kLeft}},
      {"two quick clicks between looks count as one", {"P1", "R1", "P1", "R1", "L", "L"}, {kLeft, 0}},
      {"a press again after its held-back release stays down", {"P1", "R1", "P1", "L", "L"}, {kLeft, kLeft}},
      {"a release without a press is nothing", {"R1", "L"}, {0}},
      {"the two buttons apart", {"P2", "P1", "R2", "L", "L"}, {kLeft | kRight, kLeft}},
  };
  for (const ClickCase& c : cases) {
    PointerLatch latch;
    std::vector<int> seen;
    for (const std::string& event : c.events) Apply(latch, event, seen);
    EXPECT_EQ(seen, c.looks) << c.what;
  }
}

TEST(PointerLatch, AHeldBackReleaseIsNewsForTheNextWait) {
  PointerLatch latch;
  EXPECT_FALSE(latch.Changed());
  latch.Press(kLeft);
  latch.Release(kLeft);
  EXPECT_TRUE(latch.Changed());
  EXPECT_EQ(latch.Look(false).buttons, kLeft);
  // The release took effect at the look: a wait must end at once for it.
  EXPECT_TRUE(latch.Changed());
  EXPECT_EQ(latch.Now().buttons, 0);
  EXPECT_EQ(latch.Look(false).buttons, 0);
  EXPECT_FALSE(latch.Changed());

  latch.Press(kLeft);
  latch.WaitEnded();
  EXPECT_FALSE(latch.Changed());
  EXPECT_EQ(latch.Look(false).buttons, kLeft);
}

TEST(PointerLatch, LosingTheHostPointerLetsNoButtonStick) {
  PointerLatch latch;
  latch.Press(kLeft);
  latch.Press(kRight);
  EXPECT_EQ(latch.Look(false).buttons, kLeft | kRight);
  latch.ReleaseAll();
  EXPECT_EQ(latch.Look(false).buttons, 0);
}

TEST(PointerLatch, AClosedProgramSeesNoButtonDown) {
  PointerLatch latch;
  latch.Press(kLeft);
  EXPECT_EQ(latch.Look(true).buttons, 0);
  EXPECT_EQ(latch.Now().buttons, kLeft);
}

TEST(PointerLatch, ThePointerStaysInTheRangeAndReturnsWhenItWidens) {
  struct Case {
    int minX, maxX, minY, maxY;  // the range set
    int hostX, hostY;            // the host pointer, in screen pixels
    int x, y;                    // where the program sees it
  };
  const std::vector<Case> cases = {
      {0, kLastX, 0, kLastY, 100, 200, 100, 200}, {200, 300, 50, 60, 100, 200, 200, 60},
      {300, 200, 60, 50, 400, 10, 300, 50},        // bounds in either order
      {-50, 9000, -5, 9000, -20, 500, 0, kLastY},  // a range beyond the screen is cut to it
      {0, kLastX, 0, kLastY, 700, -3, kLastX, 0},
  };
  for (const Case& c : cases) {
    PointerLatch latch;
    latch.SetRange(c.minX, c.maxX, c.minY, c.maxY);
    latch.MoveTo(c.hostX, c.hostY);
    const MouseState seen = latch.Look(false);
    EXPECT_EQ(seen.x, c.x) << c.hostX << "," << c.hostY;
    EXPECT_EQ(seen.y, c.y) << c.hostX << "," << c.hostY;
  }

  PointerLatch latch;
  latch.MoveTo(500, 300);
  latch.SetRange(0, 100, 0, 100);
  EXPECT_EQ(latch.Now().x, 100);
  EXPECT_EQ(latch.Now().y, 100);
  latch.SetRange(0, kLastX, 0, kLastY);
  EXPECT_EQ(latch.Now().x, 500);
  EXPECT_EQ(latch.Now().y, 300);
}

TEST(PointerLatch, OnlyAMoveThatShowsIsNews) {
  PointerLatch latch;
  latch.SetRange(0, 100, 0, 100);
  latch.MoveTo(150, 150);
  EXPECT_TRUE(latch.Changed());
  latch.Look(false);
  latch.MoveTo(200, 180);  // still clamped onto the same corner
  EXPECT_FALSE(latch.Changed());
  latch.MoveTo(99, 100);
  EXPECT_TRUE(latch.Changed());
}

TEST(PointerLatch, EachWheelNotchIsSeenByOneLookAndNotByAClosedProgram) {
  PointerLatch latch;
  latch.Turn(1);
  latch.Turn(2);
  latch.Turn(-1);
  EXPECT_TRUE(latch.Changed());
  EXPECT_EQ(latch.Look(false).wheel, 2);
  EXPECT_EQ(latch.Look(false).wheel, 0);
  latch.Turn(-3);
  EXPECT_EQ(latch.Look(true).wheel, 0);
  EXPECT_EQ(latch.Look(false).wheel, 0);
}

}  // namespace
}  // namespace quorix::platform
