/*
 * Works out which part of the display is stale by comparing the screen with a kept copy of page 0,
 * the palette and the cursor. Outdated is a quick test that looks at the version number instead of
 * the pixels; Take compares the pixels and records the new state. If only the version moved, Take
 * returns an empty area yet records it, so Outdated turns false.
 */
#include "platform/shown_frame.h"

#include <cstring>

namespace quorix::platform {
namespace {

bool SameCursor(const std::optional<CursorOverlay>& a, const std::optional<CursorOverlay>& b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  return a->x == b->x && a->y == b->y && a->shape.screenMask == b->shape.screenMask &&
         a->shape.cursorMask == b->shape.cursorMask && a->shape.hotX == b->shape.hotX &&
         a->shape.hotY == b->shape.hotY;
}

constexpr PixelRect kWholeScreen{0, 0, Framebuffer::kWidth, Framebuffer::kHeight};

}  // namespace

ShownFrame::ShownFrame()
    : shownPage_(static_cast<std::size_t>(Framebuffer::kWidth) * Framebuffer::kHeight, 0) {}

bool ShownFrame::Outdated(const Framebuffer* screen, const std::optional<CursorOverlay>& cursor) const {
  if (!shownOnce_) return true;
  if (screen != nullptr && (screen->Version() != shownVersion_ || screen->palette != shownPalette_))
    return true;
  return !SameCursor(cursor, shownCursor_);
}

bool ShownFrame::NeedsWhole(const Framebuffer* screen) const {
  return !shownOnce_ || screen == nullptr || screen->palette != shownPalette_;
}

PixelRect ShownFrame::Take(const Framebuffer* screen, const std::optional<CursorOverlay>& cursor,
                           bool whole) {
  PixelRect region = kWholeScreen;
  if (!whole && !NeedsWhole(screen)) {
    region = ChangedArea(*screen);
    if (!SameCursor(cursor, shownCursor_)) {
      // The old place must be repainted to bring back the pixels under the cursor, the new one to
      // draw it.
      if (shownCursor_) region = region.Union(shownCursor_->Area().ClippedToScreen());
      if (cursor) region = region.Union(cursor->Area().ClippedToScreen());
    }
  }
  shownOnce_ = true;
  shownCursor_ = cursor;
  if (screen != nullptr) {
    shownVersion_ = screen->Version();
    shownPalette_ = screen->palette;
    // Rows outside the region already equal the kept copy, so copying the region's rows in full
    // brings all of it up to date.
    for (int y = region.y0; y < region.y1; ++y) {
      const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(y) * Framebuffer::kWidth;
      std::memcpy(shownPage_.data() + row, screen->Page(0).data() + row, Framebuffer::kWidth);
    }
  }
  return region;
}

PixelRect ShownFrame::ChangedArea(const Framebuffer& screen) const {
  PixelRect area;
  const std::uint8_t* now = screen.Page(0).data();
  const std::uint8_t* shown = shownPage_.data();
  for (int y = 0; y < Framebuffer::kHeight; ++y) {
    const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(y) * Framebuffer::kWidth;
    if (std::memcmp(now + row, shown + row, Framebuffer::kWidth) == 0) continue;
    // The row is known to differ somewhere, so both scans stop without a bounds check; differences
    // at 100 and 107 in row 10 give the box 100, 10, 108, 11.
    int first = 0, last = Framebuffer::kWidth - 1;
    while (now[row + first] == shown[row + first]) ++first;
    while (now[row + last] == shown[row + last]) --last;
    area = area.Union(PixelRect{first, y, last + 1, y + 1});
  }
  return area;
}

}  // namespace quorix::platform
