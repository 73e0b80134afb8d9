#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/framebuffer.h"

namespace quorix::gui {

// The drawing operations of the old graphics library, on our software screen.
// Coordinates are screen pixels; drawing goes to the active page, relative to
// the active viewport and clipped to it when clipping is on.

enum class WriteMode { Copy, Xor };
enum class LineStyle { Solid, Dotted };
enum class FillPattern { Solid, CloseDot, CrossHatch };  // 1, 11 and 8 of the old library
enum class TextFont { Default8x8, Small };               // the small font labels desktop icons
enum class HorizontalJustify { Left, Centre, Right };
enum class VerticalJustify { Bottom, Centre, Top };

struct Point {
  int x = 0;
  int y = 0;
};

struct ViewPort {
  int x1 = 0, y1 = 0, x2 = platform::Framebuffer::kWidth - 1, y2 = platform::Framebuffer::kHeight - 1;
  bool clip = true;
};

struct FillSettings {
  FillPattern pattern = FillPattern::Solid;
  int colour = 15;
};

struct TextSettings {
  TextFont font = TextFont::Default8x8;
  int size = 1;
  HorizontalJustify horizontal = HorizontalJustify::Left;
  VerticalJustify vertical = VerticalJustify::Top;
};

// An image in the library's layout: 16-bit width - 1, 16-bit height - 1 (little
// endian), then per row the four colour planes one after another, each
// (width + 7) / 8 bytes with the leftmost pixel in bit 7 (plane 0 = bit 0 of
// the colour index). Callers rely on this layout (sprite masks work on bytes).
using Image = std::vector<std::uint8_t>;

// Whether a new Graphics sets the palette of a mode set, or leaves the
// screen's as it is (a second drawer on a screen already in use).
enum class StartPalette { ModeSet, AsItIs };

class Graphics {
 public:
  explicit Graphics(platform::Framebuffer& screen, StartPalette palette = StartPalette::ModeSet);

  platform::Framebuffer& Screen() { return screen_; }
  const platform::Framebuffer& Screen() const { return screen_; }

  int MaxX() const { return platform::Framebuffer::kWidth - 1; }
  int MaxY() const { return platform::Framebuffer::kHeight - 1; }
  // The aspect ratio of the screen's mode on a 4:3 monitor, as x : y.
  void AspectRatio(int& xAspect, int& yAspect) const;

  void SetAllPalette(const std::array<std::uint8_t, 16>& egaValues);
  void SetPalette(int index, int egaValue);
  int PaletteEntry(int index) const;

  void SetActivePage(int page);
  int ActivePage() const { return activePage_; }
  void ClearDevice();  // the whole active page in colour 0, viewport reset

  void SetViewPort(int x1, int y1, int x2, int y2, bool clip);
  ViewPort GetViewSettings() const { return viewPort_; }
  void ClearViewPort();  // fills the viewport with the background colour 0

  void Line(int x1, int y1, int x2, int y2);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Bar(int x1, int y1, int x2, int y2);      // filled with the fill style, no outline
  void FillPoly(std::span<const Point> points);  // outlined in the colour, filled with the fill style
  void Ellipse(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius);
  void FillEllipse(int x, int y, int xRadius, int yRadius);
  void Circle(int x, int y, int radius);
  int GetPixel(int x, int y) const;

  void SetColor(int colour) { colour_ = colour & 15; }
  int GetColor() const { return colour_; }
  void SetFillStyle(FillPattern pattern, int colour);
  FillSettings GetFillSettings() const { return fill_; }
  void SetLineStyle(LineStyle style) { lineStyle_ = style; }
  LineStyle GetLineStyle() const { return lineStyle_; }
  void SetWriteMode(WriteMode mode) { writeMode_ = mode; }
  WriteMode GetWriteMode() const { return writeMode_; }

  void SetTextStyle(TextFont font, int size);
  void SetTextJustify(HorizontalJustify horizontal, VerticalJustify vertical);
  TextSettings GetTextSettings() const { return text_; }
  // Texts are bytes of code page 437.
  void OutTextXY(int x, int y, std::string_view text);
  // The text's cells, 8 pixels wide and cellHeight high from (x, y), filled
  // with the fill style's colour and the text put on them: the very pixels
  // of Bar over the cells and then OutTextXY, drawn in one pass when the 8 x
  // 8 font at size 1 writes left and top justified on a solid fill inside
  // the clip.
  void OutTextOnCells(int x, int y, std::string_view text, int cellHeight);
  int TextWidth(std::string_view text) const;
  int TextHeight(std::string_view text) const;

  Image GetImage(int x1, int y1, int x2, int y2) const;
  void PutImage(int x, int y, const Image& image);  // copy mode

  // Moves the pixels of the rectangle (x1, y1)-(x2, y2), clipped to the
  // viewport, up by `rows` pixel rows, as a text window scrolls; the bottom
  // `rows` rows keep what they showed, for the caller to paint.
  void MoveUp(int x1, int y1, int x2, int y2, int rows);

 private:
  platform::Framebuffer& screen_;
  int activePage_ = 0;
  ViewPort viewPort_{};
  int colour_ = 15;
  FillSettings fill_{};
  LineStyle lineStyle_ = LineStyle::Solid;
  WriteMode writeMode_ = WriteMode::Copy;
  TextSettings text_{};
};

}  // namespace quorix::gui
