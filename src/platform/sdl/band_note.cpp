/*
 * Places a short text around the picture and paints it. LayOutNote tries the left band first, then
 * the band below, then the picture's edge, choosing the scale before Wrap breaks the text, since
 * the scale sets how many characters fit. PaintNote draws the finished layout and decides nothing
 * about place or size.
 */
#include "platform/sdl/band_note.h"

#include <SDL.h>

#include <algorithm>

#include "platform/font8x8.h"

namespace quorix::platform {
namespace {

constexpr int kMargin = 8;
// A band narrower than this many characters at the font's own size leaves
// the note to the picture's edge.
constexpr int kLeastColumns = 12;

// Breaks at spaces, and runs of spaces shrink to one. With 12 columns "press any key now" gives
// "press any" and "key now", since adding "key" would need 13. One byte is one column in code page
// 437.
std::vector<std::string> Wrap(std::string_view text, std::size_t columns) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i == start) break;
    std::string word(text.substr(start, i - start));
    // A word longer than a line is cut off, not carried over.
    if (word.size() > columns) word.resize(columns);
    if (!line.empty() && line.size() + 1 + word.size() > columns) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

int NoteLayout::Width() const {
  std::size_t widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, line.size());
  return static_cast<int>(widest) * 8 * scale;
}

NoteLayout LayOutNote(const Letterbox& box, std::string_view cp437) {
  NoteLayout note;
  if (cp437.empty()) return note;
  // The margin is taken off on both sides, so the left band is used from a width of 112 pixels.
  const int leftBand = box.x() - 2 * kMargin;
  const int bottomBand = box.windowH() - (box.y() + box.h()) - 2 * kMargin;
  if (leftBand >= kLeastColumns * 8) {
    note.place = NoteLayout::Place::LeftBand;
    // Double size needs the same 12 columns at 16 pixels each, 192 in all; 200 pixels then give 12
    // columns.
    note.scale = leftBand >= kLeastColumns * 16 ? 2 : 1;
    note.lines = Wrap(cp437, static_cast<std::size_t>(leftBand / (8 * note.scale)));
    note.x = kMargin;
    // At the height of the picture's lower third, where boxes and the Help window are.
    note.y = std::max(0, box.y() + box.h() * 2 / 3 - note.Height() / 2);
    return note;
  }
  const int width = box.windowW() - 2 * kMargin;
  note.scale = width >= 60 * 16 ? 2 : 1;
  // At least one column, even in a window narrower than the margins.
  note.lines = Wrap(cp437, static_cast<std::size_t>(std::max(1, width / (8 * note.scale))));
  // The height depends on the scale and the wrapped lines, so the place can be chosen only now.
  note.place = bottomBand >= note.Height() ? NoteLayout::Place::BottomBand : NoteLayout::Place::PictureEdge;
  note.x = std::max(0, (box.windowW() - note.Width()) / 2);
  note.y = note.place == NoteLayout::Place::BottomBand ? box.y() + box.h() + kMargin
                                                       : std::max(0, box.windowH() - note.Height());
  return note;
}

void PaintNote(SDL_Surface& target, const NoteLayout& note) {
  const Uint32 white = SDL_MapRGB(target.format, 255, 255, 255);
  const Uint32 black = SDL_MapRGB(target.format, 0, 0, 0);
  SDL_Rect backing{note.x, note.y, note.Width(), note.Height()};
  SDL_FillRect(&target, &backing, black);
  const auto& font = Font8x8();
  for (std::size_t n = 0; n < note.lines.size(); ++n) {
    // A line is 10 font pixels high and a glyph 8; the added scale leaves one black font pixel
    // above and one below.
    const int top = note.y + static_cast<int>(n) * note.LineHeight() + note.scale;
    const std::string& line = note.lines[n];
    for (std::size_t c = 0; c < line.size(); ++c) {
      // Without the cast, characters from 128 up could become negative indices where char is
      // signed.
      const Glyph& glyph = font[static_cast<unsigned char>(line[c])];
      for (int row = 0; row < 8; ++row) {
        for (int bit = 0; bit < 8; ++bit) {
          // The highest bit is the leftmost pixel of the row.
          if ((glyph[static_cast<std::size_t>(row)] & (0x80 >> bit)) == 0) continue;
          SDL_Rect dot{note.x + (static_cast<int>(c) * 8 + bit) * note.scale, top + row * note.scale,
                       note.scale, note.scale};
          SDL_FillRect(&target, &dot, white);
        }
      }
    }
  }
}

}  // namespace quorix::platform
