#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/frame_composer.h"
#include "platform/framebuffer.h"
#include "platform/sdl/letterbox.h"
#include "platform/shown_frame.h"

struct SDL_Window;
struct SDL_Surface;

namespace quorix::platform {

enum class Redraw { ChangesOnly, Everything };

// The screen in the window's own surface (SDL's software path, no renderer:
// little memory). It remembers what it showed, so that a blinking text
// cursor or a moved mouse pointer repaints and sends only its few pixels.
class WindowPicture {
 public:
  explicit WindowPicture(SDL_Window* window);
  ~WindowPicture();
  WindowPicture(const WindowPicture&) = delete;
  WindowPicture& operator=(const WindowPicture&) = delete;

  // Whether the screen or the cursor differs from what was shown last.
  bool Outdated(const Framebuffer* screen, const std::optional<CursorOverlay>& cursor) const;
  void Show(const Framebuffer* screen, const std::optional<CursorOverlay>& cursor, Redraw redraw);
  // A note beside the picture (band_note.h), code page 437; empty for none.
  // The next Show paints the window afresh when it changed.
  void SetNote(std::string_view cp437);
  bool NoteChanged() const { return noteChanged_; }

 private:
  using Colours = std::array<std::uint32_t, 16>;  // the palette in the surface's pixel format

  // Show's steps: where to paint, the region's pixels as palette indices,
  // their scaled copy, and the update sent to the window.
  SDL_Surface* DrawingSurface(SDL_Surface& surface, bool& everything);
  Colours Compose(const Framebuffer& screen, const std::optional<CursorOverlay>& cursor,
                  const PixelRect& region, const SDL_Surface& target);
  // The area of the region in window pixels.
  PixelRect Paint(SDL_Surface& target, bool composed, const PixelRect& region, const Colours& colours,
                  bool everything) const;
  void Present(SDL_Surface& surface, SDL_Surface& target, const PixelRect& painted, bool everything);

  SDL_Window* window_;
  SDL_Surface* canvas_ = nullptr;  // only when the window's surface is not 32-bit
  Letterbox box_;
  ShownFrame shown_;
  std::vector<std::uint8_t> indices_;  // scratch for one repainted region
  std::string note_;
  bool noteChanged_ = false;
};

}  // namespace quorix::platform
