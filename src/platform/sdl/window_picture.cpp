/*
 * Paints the screen into the window's surface while touching as few pixels as it can. Show drives
 * it: ShownFrame names the changed region, Compose turns that into palette indices, Paint
 * stretches them to window pixels, and Present sends the result. The steps share box_, which must
 * match the surface's size before Paint maps coordinates, and indices_, which Paint must read with
 * the region Compose filled it for.
 */
#include "platform/sdl/window_picture.h"

#include <SDL.h>

#include <algorithm>

#include "platform/sdl/band_note.h"

namespace quorix::platform {

WindowPicture::WindowPicture(SDL_Window* window) : window_(window) {}

// The window's surface belongs to SDL and must not be freed here; the canvas is ours.
WindowPicture::~WindowPicture() {
  if (canvas_ != nullptr) SDL_FreeSurface(canvas_);
}

// Sees the screen and cursor alone: a new note does not count here, so a caller has to ask
// NoteChanged as well.
bool WindowPicture::Outdated(const Framebuffer* screen, const std::optional<CursorOverlay>& cursor) const {
  return shown_.Outdated(screen, cursor);
}

// Setting the same note again costs no repaint. A different one forces a whole one, which also
// wipes what the old note covered outside the picture.
void WindowPicture::SetNote(std::string_view cp437) {
  if (cp437 == note_) return;
  note_ = cp437;
  noteChanged_ = true;
}

void WindowPicture::Show(const Framebuffer* screen, const std::optional<CursorOverlay>& cursor,
                         Redraw redraw) {
  // SDL drops the old surface when the window is resized, so it is fetched on every call and never
  // kept.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return;
  bool everything = redraw == Redraw::Everything || shown_.NeedsWhole(screen) || noteChanged_;
  noteChanged_ = false;
  if (surface->w != box_.windowW() || surface->h != box_.windowH()) {
    box_ = Letterbox(surface->w, surface->h);
    everything = true;
  }
  SDL_Surface* target = DrawingSurface(*surface, everything);
  if (target == nullptr) return;

  // Take counts the region as shown, so it follows the steps that can return without painting;
  // otherwise a missing surface would lose the change.
  const PixelRect region = shown_.Take(screen, cursor, everything);
  if (region.Empty()) return;
  Colours colours{};
  if (screen != nullptr) colours = Compose(*screen, cursor, region, *target);
  PixelRect painted = Paint(*target, screen != nullptr, region, colours, everything);
  if (!note_.empty()) {
    // Over the picture's edge it is painted again on whatever was repainted there.
    const NoteLayout note = LayOutNote(box_, note_);
    PaintNote(*target, note);
    // The update must hold both areas: columns 100 to 108 of picture and 90 to 130 of note give 90
    // to 130.
    painted =
        PixelRect{std::min(painted.x0, note.x), std::min(painted.y0, note.y),
                  std::max(painted.x1, note.x + note.Width()), std::max(painted.y1, note.y + note.Height())};
  }
  Present(*surface, *target, painted, everything);
}

SDL_Surface* WindowPicture::DrawingSurface(SDL_Surface& surface, bool& everything) {
  if (surface.format->BytesPerPixel == 4) return &surface;
  // Other depths are painted into a 32-bit canvas and blitted across.
  if (canvas_ == nullptr || canvas_->w != surface.w || canvas_->h != surface.h) {
    if (canvas_ != nullptr) SDL_FreeSurface(canvas_);
    canvas_ = SDL_CreateRGBSurfaceWithFormat(0, surface.w, surface.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (canvas_ == nullptr) return nullptr;
    // A new canvas holds nothing of the earlier picture.
    everything = true;
  }
  return canvas_;
}

WindowPicture::Colours WindowPicture::Compose(const Framebuffer& screen,
                                              const std::optional<CursorOverlay>& cursor,
                                              const PixelRect& region, const SDL_Surface& target) {
  Colours colours{};
  const std::array<Rgb, 16> rgb = PaletteColours(screen);
  // Mapped to the target's format once per repaint, so Paint can store a looked-up value as a
  // finished pixel.
  for (std::size_t i = 0; i < colours.size(); ++i)
    colours[i] = SDL_MapRGB(target.format, rgb[i].r, rgb[i].g, rgb[i].b);
  const int width = region.x1 - region.x0;
  indices_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(region.y1 - region.y0));
  ComposeIndices(screen, cursor ? &*cursor : nullptr, region, indices_.data());
  return colours;
}

PixelRect WindowPicture::Paint(SDL_Surface& target, bool composed, const PixelRect& region,
                               const Colours& colours, bool everything) const {
  const int c0 = box_.FirstColumn(region.x0), c1 = box_.FirstColumn(region.x1);
  const int r0 = box_.FirstRow(region.y0), r1 = box_.FirstRow(region.y1);
  if (SDL_MUSTLOCK(&target)) SDL_LockSurface(&target);
  if (everything) SDL_FillRect(&target, nullptr, SDL_MapRGB(target.format, 0, 0, 0));
  if (composed) {
    const int width = region.x1 - region.x0;
    for (int r = r0; r < r1; ++r) {
      // Rows are packed at the region's width, not the screen's: for a region 8 wide starting at
      // (16, 100), pixel (18, 101) is index 1 * 8 + 2 = 10.
      const std::uint8_t* source =
          indices_.data() + static_cast<std::ptrdiff_t>(box_.SourceRow(r) - region.y0) * width;
      // The pitch counts bytes, so the row is found through a byte pointer before the column
      // offset is added in pixels.
      auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target.pixels) +
                                            static_cast<std::ptrdiff_t>(box_.y() + r) * target.pitch) +
                  box_.x();
      for (int c = c0; c < c1; ++c) out[c] = colours[source[box_.SourceColumn(c) - region.x0]];
    }
  }
  // SDL cannot blit from a locked surface, so the lock ends before Present.
  if (SDL_MUSTLOCK(&target)) SDL_UnlockSurface(&target);
  return PixelRect{box_.x() + c0, box_.y() + r0, box_.x() + c1, box_.y() + r1};
}

void WindowPicture::Present(SDL_Surface& surface, SDL_Surface& target, const PixelRect& painted,
                            bool everything) {
  SDL_Rect changed = everything
                         ? SDL_Rect{0, 0, surface.w, surface.h}
                         : SDL_Rect{painted.x0, painted.y0, painted.x1 - painted.x0, painted.y1 - painted.y0};
  if (changed.w <= 0 || changed.h <= 0) return;
  if (&target == canvas_) {
    // SDL_BlitSurface writes the clipped area back into its destination rectangle; the copy keeps
    // `changed` intact for the update below.
    SDL_Rect to = changed;
    SDL_BlitSurface(canvas_, &changed, &surface, &to);
  }
  if (everything) {
    SDL_UpdateWindowSurface(window_);
  } else {
    SDL_UpdateWindowSurfaceRects(window_, &changed, 1);
  }
}

}  // namespace quorix::platform
