/*
 * Checks where a short note is laid out around the letterboxed picture, for windows of several
 * shapes. Each case builds a Letterbox from the window's size, lays the note out on it, and
 * compares the chosen place, the words and the note's edges.
 */
#include "platform/sdl/band_note.h"

#include <gtest/gtest.h>

#include <string>

namespace quorix::platform {
namespace {

constexpr const char* kHint = "Enter, Esc or a right click closes the box";

// Undoes the wrapping with one blank between lines, so that comparing with the hint shows that no
// word was lost, cut or doubled.
std::string Joined(const NoteLayout& note) {
  std::string text;
  for (const std::string& line : note.lines) text += (text.empty() ? "" : " ") + line;
  return text;
}

// The note goes where the full screen leaves room beside the 4:3 picture,
// and always stays whole and inside the window.
TEST(BandNote, StandsInTheBandThereIsOrOnThePicturesEdge) {
  struct Case {
    const char* name;
    int w, h;
    NoteLayout::Place place;
  };
  // The picture takes the largest 4:3 area. At 1920x1080 it is 1440 wide and leaves 240 on each
  // side, at 1680x1050 it leaves 140, but at 1280x800 only about 106, too few here. At 800x900 it
  // is 600 high, with 150 below.
  const Case cases[] = {
      {"a wide screen: the left band", 1920, 1080, NoteLayout::Place::LeftBand},
      {"a 16:10 screen: the left band", 1680, 1050, NoteLayout::Place::LeftBand},
      {"a band too narrow for the words: the picture's edge", 1280, 800, NoteLayout::Place::PictureEdge},
      {"a tall window: the band below", 800, 900, NoteLayout::Place::BottomBand},
      {"a 4:3 screen has no band: the picture's bottom edge", 1024, 768, NoteLayout::Place::PictureEdge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Letterbox box(c.w, c.h);
    const NoteLayout note = LayOutNote(box, kHint);
    EXPECT_EQ(note.place, c.place);
    EXPECT_EQ(Joined(note), kHint) << "every word is shown";
    EXPECT_GE(note.x, 0);
    EXPECT_GE(note.y, 0);
    EXPECT_LE(note.x + note.Width(), c.w);
    EXPECT_LE(note.y + note.Height(), c.h);
    if (c.place == NoteLayout::Place::LeftBand) {
      EXPECT_LE(note.x + note.Width(), box.x()) << "beside the picture";
    }
    if (c.place == NoteLayout::Place::BottomBand) {
      EXPECT_GE(note.y, box.y() + box.h()) << "below the picture";
    }
  }
  EXPECT_TRUE(LayOutNote(Letterbox(1920, 1080), "").lines.empty());
}

}  // namespace
}  // namespace quorix::platform
