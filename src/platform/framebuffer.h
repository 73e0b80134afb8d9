#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace quorix::platform {

// A rectangle of screen pixels, x1/y1 exclusive; empty when x1 <= x0 or y1 <= y0.
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  bool Overlaps(const PixelRect& other) const {
    return !Empty() && !other.Empty() && x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
  }
  PixelRect Union(const PixelRect& other) const;
  PixelRect ClippedToScreen() const;
};

// Drawing on page 0 that its owner keeps back (the console, which may scroll
// many rows between two looks at the screen). The screen has it drawn before
// anyone reads page 0 or draws where it lies.
class DeferredDrawing {
 public:
  // Only draws: it never waits nor reaches the platform, so that every
  // drawing and every look at the screen stays out of the page's yielding.
  virtual void DrawNow() = 0;

 protected:
  ~DeferredDrawing() = default;
};

// The 640 x 350, 16-colour screen as the program draws it: two pages of
// colour indices and a live palette of EGA register values (6 bits rgbRGB).
// Page 0 is what the user sees; page 1 is the hidden page for grabbing icons.
// A palette change recolours what is already shown, as on the old adapter.
//
// Every read of page 0 (Page, Pixel, Version) sees it with any deferred
// drawing on it, so a reader never meets a screen that is behind.
class Framebuffer {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 350;
  static constexpr int kPages = 2;

  Framebuffer();
  // A copy is the screen as it looks now; what the original defers stays its own.
  Framebuffer(const Framebuffer& other);
  Framebuffer& operator=(const Framebuffer& other);
  ~Framebuffer() = default;

  std::array<std::uint8_t, 16> palette{};

  // Where pixel (x, y) lies in a page.
  static constexpr std::size_t IndexOf(int x, int y) {
    return static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x);
  }

  // kWidth * kHeight colour indices.
  const std::vector<std::uint8_t>& Page(int page = 0) const {
    if (page == 0) BringUpToDate();
    return pages_[static_cast<std::size_t>(page)];
  }
  std::uint8_t Pixel(int x, int y, int page = 0) const { return Page(page)[IndexOf(x, y)]; }
  // Grows with every change to page 0 or to the palette, so that a backend
  // can present only when something changed.
  std::uint64_t Version() const {
    BringUpToDate();
    return version_;
  }

  // For drawing: the page with what is deferred in `area` (of page 0) drawn
  // first. Whoever changes page 0 or the palette calls MarkChanged.
  std::vector<std::uint8_t>& PageToDraw(int page, const PixelRect& area) {
    if (page == 0 && deferred_ != nullptr && area.Overlaps(deferredArea_)) BringUpToDate();
    return pages_[static_cast<std::size_t>(page)];
  }
  std::vector<std::uint8_t>& PageToDraw(int page) {
    if (page == 0) BringUpToDate();
    return pages_[static_cast<std::size_t>(page)];
  }
  void MarkChanged() { ++version_; }

  // `drawing` keeps back what it would draw in `area`; it is asked to draw it
  // once and then forgotten, until it defers again. A second owner's
  // deferred drawing is drawn first.
  void Defer(DeferredDrawing& drawing, const PixelRect& area) {
    if (deferred_ != nullptr && deferred_ != &drawing) BringUpToDate();
    deferred_ = &drawing;
    deferredArea_ = area;
  }
  // Has every deferred drawing drawn.
  void BringUpToDate() const {
    if (deferred_ != nullptr) DrawDeferred();
  }

 private:
  void DrawDeferred() const;

  std::array<std::vector<std::uint8_t>, kPages> pages_;
  std::uint64_t version_ = 0;
  // Drawing it keeps back is part of what the screen shows, so a look at a
  // const screen may put it on.
  mutable DeferredDrawing* deferred_ = nullptr;
  PixelRect deferredArea_;
};

struct Rgb {
  std::uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};

// The colour an EGA palette register value shows: primary bits 0..2 (blue,
// green, red) give 2/3 intensity, secondary bits 3..5 add 1/3.
Rgb EgaToRgb(std::uint8_t egaValue);

// The colours the screen's 16 palette entries show now.
std::array<Rgb, 16> PaletteColours(const Framebuffer& screen);

}  // namespace quorix::platform
