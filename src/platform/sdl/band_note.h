#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/letterbox.h"

struct SDL_Surface;

namespace quorix::platform {

// A short note shown beside the picture in full screen, where no title bar
// says what closes a waiting box: in the black band at the left of the
// picture or below it, whichever holds it, and over the picture's bottom
// edge where the window has no band wide enough. Lines of the screen's 8 x 8
// font, at twice its size where the band has room.
struct NoteLayout {
  enum class Place { LeftBand, BottomBand, PictureEdge };
  Place place = Place::PictureEdge;
  int x = 0, y = 0;                // the first line's top left, in window pixels
  int scale = 1;                   // window pixels per font pixel
  std::vector<std::string> lines;  // code page 437

  int LineHeight() const { return 10 * scale; }
  // The area the note covers, its black backing included.
  int Width() const;
  int Height() const { return static_cast<int>(lines.size()) * LineHeight(); }
};

// Words wrapped to the room there is; nothing for an empty text.
NoteLayout LayOutNote(const Letterbox& box, std::string_view cp437);

// White on black into a 32-bit surface (its pixels locked or not needing it).
void PaintNote(SDL_Surface& target, const NoteLayout& note);

}  // namespace quorix::platform
