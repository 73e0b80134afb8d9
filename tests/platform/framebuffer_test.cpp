/*
 * Checks how a Framebuffer treats drawing that its owner keeps back with Defer. The screen holds
 * the owner and its area, and calls DrawNow when page 0 is read or something is about to draw over
 * that area. KeptRectangle plays the owner and counts those calls, so the tests can tell a drawing
 * still pending from one done once or twice.
 */
#include "platform/framebuffer.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorix::platform {
namespace {

// Drawing kept back over a rectangle: when asked, it paints its rectangle in
// colour 9 through the screen's own way of drawing.
class KeptRectangle final : public DeferredDrawing {
 public:
  KeptRectangle(Framebuffer& screen, PixelRect area) : screen_(screen), area_(area) {}
  void Keep() { screen_.Defer(*this, area_); }
  void DrawNow() override {
    ++drawn;
    // This asks for the very area that was kept back, so the drawing must no longer be pending by
    // now; otherwise the call would lead back here without end.
    std::vector<std::uint8_t>& page = screen_.PageToDraw(0, area_);
    for (int y = area_.y0; y < area_.y1; ++y)
      for (int x = area_.x0; x < area_.x1; ++x) page[Framebuffer::IndexOf(x, y)] = 9;
    screen_.MarkChanged();
  }
  int drawn = 0;

 private:
  Framebuffer& screen_;
  PixelRect area_;
};

// The far edges are not part of it: x runs from 10 to 29 and y from 20 to 39.
constexpr PixelRect kKept{10, 20, 30, 40};

TEST(Framebuffer, WhatReadsOrDrawsOnTheKeptAreaHasItDrawnOnceFirst) {
  struct Case {
    const char* what;
    std::function<void(Framebuffer&)> touch;
    bool draws;
  };
  // The drawing over part of it shares x 25 to 29 and y 35 to 39 with the kept area. The one
  // beside it starts at x 30, the first column past the edge, so the kept drawing may stay
  // pending.
  const Case cases[] = {
      {"page 0 read", [](Framebuffer& s) { (void)s.Page(0); }, true},
      {"a pixel read anywhere", [](Framebuffer& s) { (void)s.Pixel(600, 300); }, true},
      {"the version read", [](Framebuffer& s) { (void)s.Version(); }, true},
      {"a copy made", [](Framebuffer& s) { const Framebuffer copy = s; }, true},
      {"a drawing over part of it",
       [](Framebuffer& s) {
         (void)s.PageToDraw(0, PixelRect{25, 35, 50, 50});
       },
       true},
      {"page 0 taken whole", [](Framebuffer& s) { (void)s.PageToDraw(0); }, true},
      {"a drawing beside it",
       [](Framebuffer& s) {
         (void)s.PageToDraw(0, PixelRect{30, 20, 60, 40});
       },
       false},
      {"the hidden page read", [](Framebuffer& s) { (void)s.Page(1); }, false},
      {"the hidden page drawn on", [](Framebuffer& s) { (void)s.PageToDraw(1, kKept); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Framebuffer screen;
    KeptRectangle kept(screen, kKept);
    kept.Keep();
    c.touch(screen);
    EXPECT_EQ(kept.drawn, c.draws ? 1 : 0);
    // Whatever happened, a reader now sees it, and it is not drawn twice.
    EXPECT_EQ(screen.Pixel(10, 20), 9);
    EXPECT_EQ(screen.Pixel(29, 39), 9);
    EXPECT_EQ(screen.Pixel(30, 39), 0);
    (void)screen.Page(0);
    EXPECT_EQ(kept.drawn, 1);
  }
}

TEST(Framebuffer, ACopyShowsWhatWasKeptBackAndOwesItsOwnerNothing) {
  Framebuffer screen;
  KeptRectangle kept(screen, kKept);
  kept.Keep();
  Framebuffer copy = screen;
  EXPECT_EQ(copy.Pixel(10, 20), 9);
  kept.Keep();  // kept again on the original only
  (void)copy.Page(0);
  // The pending drawing stayed with the original. The copy must not call it, since DrawNow paints
  // into the screen the owner was made with.
  EXPECT_EQ(kept.drawn, 1);
  copy = screen;  // an assignment also draws it first
  EXPECT_EQ(kept.drawn, 2);
}

TEST(Framebuffer, ASecondOwnersDrawingIsDrawnBeforeItKeepsItsOwn) {
  Framebuffer screen;
  KeptRectangle first(screen, kKept), second(screen, PixelRect{100, 100, 110, 110});
  first.Keep();
  second.Keep();
  // The two areas do not overlap, yet the first is drawn: a screen has room for one pending
  // drawing at a time.
  EXPECT_EQ(first.drawn, 1);
  EXPECT_EQ(second.drawn, 0);
  (void)screen.Page(0);
  EXPECT_EQ(second.drawn, 1);
}

TEST(Framebuffer, TheVersionGrowsWithEveryChangeTheDrawingsMark) {
  Framebuffer screen;
  const std::uint64_t start = screen.Version();
  KeptRectangle kept(screen, kKept);
  kept.Keep();
  // The version read is after the kept drawing, which marked its change.
  EXPECT_EQ(screen.Version(), start + 1);
  screen.MarkChanged();
  EXPECT_EQ(screen.Version(), start + 2);
}

}  // namespace
}  // namespace quorix::platform
