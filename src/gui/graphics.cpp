#include "gui/graphics.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

#include "gui/small_font.h"
#include "platform/font8x8.h"
#include "platform/framebuffer.h"

namespace quorix::gui {

namespace {

constexpr int kWidth = platform::Framebuffer::kWidth;
constexpr int kHeight = platform::Framebuffer::kHeight;

// The old library worked in 16-bit coordinates; keeping ours in that range
// bounds every drawing loop, whatever a caller passes.
constexpr int kCoordinateLimit = 32767;
int Limit(int v) { return std::clamp(v, -kCoordinateLimit, kCoordinateLimit); }

// The EGA palette after a mode set: the 16 colours of the text screen.
constexpr std::array<std::uint8_t, 16> kDefaultPalette = {0,  1,  2,  3,  4,  5,  20, 7,
                                                          56, 57, 58, 59, 60, 61, 62, 63};

constexpr std::uint16_t kDottedPattern = 0xCCCC;
constexpr std::array<std::uint8_t, 8> kCloseDotRows = {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00};
constexpr std::array<std::uint8_t, 8> kCrossHatchRows = {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81};

// A glyph row's byte spread to 8 pixel masks: bit 7 (the leftmost pixel)
// becomes the byte at the lowest address, so that a whole row of 8 pixels is
// written at once.
static_assert(std::endian::native == std::endian::little, "the glyph masks assume little endian");
constexpr std::array<std::uint64_t, 256> kGlyphRowMasks = [] {
  std::array<std::uint64_t, 256> masks{};
  for (int bits = 0; bits < 256; ++bits) {
    for (int column = 0; column < 8; ++column) {
      if ((bits & (0x80 >> column)) != 0)
        masks[static_cast<std::size_t>(bits)] |= std::uint64_t{0xFF} << (8 * column);
    }
  }
  return masks;
}();

constexpr int kAspectX = 7750;
constexpr int kAspectY = 10000;

// Sets n bytes to value; whether any was different. The bytes are all value
// when the first eight are and every byte equals the one eight further on,
// which the library's comparison checks many bytes at a time.
bool FillBytes(std::uint8_t* first, std::size_t n, std::uint8_t value) {
  if (n >= 4 && n < 8) {
    // Two words that overlap cover them all (a drive light's rows).
    const std::uint32_t word = value * std::uint32_t{0x01010101};
    std::uint32_t head = 0, tail = 0;
    std::memcpy(&head, first, 4);
    std::memcpy(&tail, first + n - 4, 4);
    if (head == word && tail == word) return false;
    std::memcpy(first, &word, 4);
    std::memcpy(first + n - 4, &word, 4);
    return true;
  }
  if (n < 8) {
    bool changed = false;
    for (std::size_t i = 0; i < n; ++i) {
      if (first[i] != value) {
        first[i] = value;
        changed = true;
      }
    }
    return changed;
  }
  const std::uint64_t word = value * std::uint64_t{0x0101010101010101};
  std::uint64_t head = 0;
  std::memcpy(&head, first, 8);
  if (head == word && std::memcmp(first, first + 8, n - 8) == 0) return false;
  std::memset(first, value, n);
  return true;
}

// Where an operation may draw, relative to the viewport, inclusive.
struct DrawnArea {
  int x1, y1, x2, y2;
};
// For an operation that does not work out its extent: anywhere in the clip.
constexpr DrawnArea kAnywhere{-2 * kCoordinateLimit, -2 * kCoordinateLimit, 2 * kCoordinateLimit,
                              2 * kCoordinateLimit};

// One drawing operation on the active page: viewport-relative coordinates,
// clipping, and one version bump at the end if page 0 changed. Drawing that
// the screen keeps back where the operation draws is put on first.
class Canvas {
 public:
  Canvas(platform::Framebuffer& screen, int page, const ViewPort& viewPort, const DrawnArea& area = kAnywhere)
      : screen_(screen), page_(page), originX_(viewPort.x1), originY_(viewPort.y1) {
    if (viewPort.clip) {
      clipX1_ = viewPort.x1;
      clipY1_ = viewPort.y1;
      clipX2_ = viewPort.x2;
      clipY2_ = viewPort.y2;
    }
    // Limit keeps an area off the screen off it, without overflow.
    const platform::PixelRect drawn{
        std::max(originX_ + Limit(area.x1), clipX1_), std::max(originY_ + Limit(area.y1), clipY1_),
        std::min(originX_ + Limit(area.x2), clipX2_) + 1, std::min(originY_ + Limit(area.y2), clipY2_) + 1};
    pixels_ = screen.PageToDraw(page, drawn).data();
  }
  ~Canvas() {
    if (changed_ && page_ == 0) screen_.MarkChanged();
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Relative coordinates of the clip rectangle, for bounding loops.
  int Left() const { return clipX1_ - originX_; }
  int Right() const { return clipX2_ - originX_; }
  int Top() const { return clipY1_ - originY_; }
  int Bottom() const { return clipY2_ - originY_; }

  void Plot(int x, int y, int colour, WriteMode mode = WriteMode::Copy) {
    const int ax = originX_ + x;
    const int ay = originY_ + y;
    if (ax < clipX1_ || ax > clipX2_ || ay < clipY1_ || ay > clipY2_) return;
    std::uint8_t& pixel = pixels_[platform::Framebuffer::IndexOf(ax, ay)];
    const auto value =
        static_cast<std::uint8_t>(mode == WriteMode::Xor ? (pixel ^ colour) & 15 : colour & 15);
    if (pixel != value) {
      pixel = value;
      changed_ = true;
    }
  }

  // A clipped row of the fill, written straight into the page: bars and
  // scrolling text windows spend most of their time here. Fill patterns are
  // anchored to the screen, so that neighbouring bars join without a seam.
  // The clip rectangle lies on the screen, so the span does too.
  void FillSpan(int x1, int x2, int y, const FillSettings& fill) {
    if (y < Top() || y > Bottom()) return;
    const int ax1 = originX_ + std::max(x1, Left());
    const int ax2 = originX_ + std::min(x2, Right());
    const int ay = originY_ + y;
    if (ax1 > ax2) return;
    std::uint8_t* row = &pixels_[static_cast<std::size_t>(ay) * kWidth];
    const auto colour = static_cast<std::uint8_t>(fill.colour & 15);
    if (fill.pattern == FillPattern::Solid) {
      if (FillBytes(row + ax1, static_cast<std::size_t>(ax2 - ax1 + 1), colour)) changed_ = true;
      return;
    }
    const std::uint8_t rowBits =
        fill.pattern == FillPattern::CloseDot ? kCloseDotRows[ay & 7] : kCrossHatchRows[ay & 7];
    for (int ax = ax1; ax <= ax2; ++ax) {
      // The pattern's clear bits show the background colour, 0.
      const std::uint8_t value = (rowBits & (0x80 >> (ax & 7))) != 0 ? colour : 0;
      if (row[ax] != value) {
        row[ax] = value;
        changed_ = true;
      }
    }
  }

  // A clipped rectangle of the fill, its clip worked out once for all its
  // rows: the very pixels of FillSpan row by row.
  void FillRect(int x1, int y1, int x2, int y2, const FillSettings& fill) {
    const int top = std::max(y1, Top()), bottom = std::min(y2, Bottom());
    if (fill.pattern != FillPattern::Solid) {
      for (int y = top; y <= bottom; ++y) FillSpan(x1, x2, y, fill);
      return;
    }
    const int ax1 = originX_ + std::max(x1, Left());
    const int ax2 = originX_ + std::min(x2, Right());
    if (ax1 > ax2) return;
    const auto colour = static_cast<std::uint8_t>(fill.colour & 15);
    const auto n = static_cast<std::size_t>(ax2 - ax1 + 1);
    for (int y = top; y <= bottom; ++y) {
      if (FillBytes(&pixels_[static_cast<std::size_t>(originY_ + y) * kWidth] + ax1, n, colour))
        changed_ = true;
    }
  }

  // A clipped row of pixels in one colour and write mode, eight at a time:
  // the text cursor is such a row, drawn twice at every key.
  void PlotRow(int x1, int x2, int y, int colour, WriteMode mode) {
    if (y < Top() || y > Bottom()) return;
    const int ax1 = originX_ + std::max(x1, Left());
    const int ax2 = originX_ + std::min(x2, Right());
    if (ax1 > ax2) return;
    std::uint8_t* at = &pixels_[static_cast<std::size_t>(originY_ + y) * kWidth] + ax1;
    const auto n = static_cast<std::size_t>(ax2 - ax1 + 1);
    const auto value = static_cast<std::uint8_t>(colour & 15);
    if (mode == WriteMode::Copy) {
      if (FillBytes(at, n, value)) changed_ = true;
      return;
    }
    constexpr std::uint64_t kLowNibbles = 0x0F0F0F0F0F0F0F0F;
    const std::uint64_t word = value * std::uint64_t{0x0101010101010101};
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
      std::uint64_t old = 0;
      std::memcpy(&old, at + i, 8);
      const std::uint64_t now = (old ^ word) & kLowNibbles;
      if (now != old) {
        std::memcpy(at + i, &now, 8);
        changed_ = true;
      }
    }
    for (; i < n; ++i) {
      const auto now = static_cast<std::uint8_t>((at[i] ^ value) & 15);
      if (now != at[i]) {
        at[i] = now;
        changed_ = true;
      }
    }
  }

  // Moves the clipped rectangle's pixels up by `rows` rows.
  void MoveUp(int x1, int y1, int x2, int y2, int rows) {
    const int ax1 = originX_ + std::max(x1, Left());
    const int ax2 = originX_ + std::min(x2, Right());
    const int ay1 = originY_ + std::max(y1, Top());
    const int ay2 = originY_ + std::min(y2, Bottom());
    if (ax1 > ax2 || ay1 > ay2 || rows <= 0) return;
    std::uint8_t* page = pixels_;
    const auto width = static_cast<std::size_t>(ax2 - ax1 + 1);
    for (int ay = ay1; ay + rows <= ay2; ++ay) {
      std::uint8_t* to = page + static_cast<std::size_t>(ay) * kWidth + ax1;
      const std::uint8_t* from = to + static_cast<std::size_t>(rows) * kWidth;
      std::memcpy(to, from, width);
      changed_ = true;
    }
  }

  // Eight pixels from (x, y), which the caller keeps inside the clip.
  void Store8(int x, int y, std::uint64_t pixels) {
    std::uint8_t* at = &pixels_[static_cast<std::size_t>(originY_ + y) * kWidth] + originX_ + x;
    std::uint64_t old = 0;
    std::memcpy(&old, at, 8);
    if (old != pixels) {
      std::memcpy(at, &pixels, 8);
      changed_ = true;
    }
  }

  // One row of a glyph at scale 1: bit 7 is the leftmost pixel.
  void PlotBits(int x, int y, std::uint8_t bits, int colour) {
    if (bits == 0) return;
    const int ay = originY_ + y;
    if (ay < clipY1_ || ay > clipY2_) return;
    const int ax = originX_ + x;
    std::uint8_t* row = &pixels_[static_cast<std::size_t>(ay) * kWidth];
    const auto value = static_cast<std::uint8_t>(colour & 15);
    if (ax >= clipX1_ && ax + 7 <= clipX2_) {
      // The whole glyph row is inside: its 8 pixels in one go.
      std::uint64_t old = 0;
      std::memcpy(&old, row + ax, 8);
      const std::uint64_t mask = kGlyphRowMasks[bits];
      const std::uint64_t now = (old & ~mask) | (value * std::uint64_t{0x0101010101010101} & mask);
      if (now != old) {
        std::memcpy(row + ax, &now, 8);
        changed_ = true;
      }
      return;
    }
    for (int column = 0; column < 8; ++column) {
      if ((bits & (0x80 >> column)) == 0) continue;
      const int px = ax + column;
      if (px < clipX1_ || px > clipX2_) continue;
      if (row[px] != value) {
        row[px] = value;
        changed_ = true;
      }
    }
  }

 private:
  platform::Framebuffer& screen_;
  int page_;
  std::uint8_t* pixels_ = nullptr;
  int originX_, originY_;
  int clipX1_ = 0, clipY1_ = 0, clipX2_ = kWidth - 1, clipY2_ = kHeight - 1;
  bool changed_ = false;
};

// Outlines are gathered first and each pixel drawn once, so that an XOR
// outline whose pieces meet (rectangle corners, polygon vertices) still
// erases itself when drawn again.
using PixelList = std::vector<Point>;

void AddLine(PixelList& pixels, int x1, int y1, int x2, int y2, LineStyle style) {
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  int x = x1, y = y1;
  for (int step = 0;; ++step) {
    const bool on = style == LineStyle::Solid || ((kDottedPattern >> (15 - step % 16)) & 1) != 0;
    if (on) pixels.push_back({x, y});
    if (x == x2 && y == y2) break;
    const int e2 = 2 * error;
    if (e2 >= dy) {
      error += dy;
      x += sx;
    }
    if (e2 <= dx) {
      error += dx;
      y += sy;
    }
  }
}

void AddPolygonOutline(PixelList& pixels, std::span<const Point> points, LineStyle style) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Point& a = points[i];
    const Point& b = points[(i + 1) % points.size()];
    AddLine(pixels, Limit(a.x), Limit(a.y), Limit(b.x), Limit(b.y), style);
  }
}

void PlotOnce(Canvas& canvas, PixelList& pixels, int colour, WriteMode mode) {
  std::sort(pixels.begin(), pixels.end(),
            [](const Point& a, const Point& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  auto same = [](const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; };
  pixels.erase(std::unique(pixels.begin(), pixels.end(), same), pixels.end());
  for (const Point& p : pixels) canvas.Plot(p.x, p.y, colour, mode);
}

// The boundary of an axis-parallel ellipse, relative to its centre, by the
// midpoint method (each quadrant point reflected into the other three).
PixelList EllipseBoundary(int rx, int ry) {
  PixelList pixels;
  rx = std::abs(rx);
  ry = std::abs(ry);
  if (rx == 0 || ry == 0) {
    AddLine(pixels, -rx, -ry, rx, ry, LineStyle::Solid);
    return pixels;
  }
  auto mirror = [&pixels](int x, int y) {
    pixels.push_back({x, y});
    pixels.push_back({-x, y});
    pixels.push_back({x, -y});
    pixels.push_back({-x, -y});
  };
  const double rx2 = static_cast<double>(rx) * rx;
  const double ry2 = static_cast<double>(ry) * ry;
  int x = 0, y = ry;
  double d = ry2 - rx2 * ry + rx2 / 4;
  while (ry2 * x < rx2 * y) {
    mirror(x, y);
    ++x;
    if (d < 0) {
      d += ry2 * (2 * x + 1);
    } else {
      --y;
      d += ry2 * (2 * x + 1) - rx2 * 2 * y;
    }
  }
  d = ry2 * (x + 0.5) * (x + 0.5) + rx2 * (y - 1.0) * (y - 1.0) - rx2 * ry2;
  while (y >= 0) {
    mirror(x, y);
    --y;
    if (d > 0) {
      d += rx2 * (1 - 2 * y);
    } else {
      ++x;
      d += ry2 * 2 * x + rx2 * (1 - 2 * y);
    }
  }
  return pixels;
}

// The point of an ellipse at an angle in degrees, counter-clockwise from
// 3 o'clock (screen y grows downwards).
Point EllipsePoint(int rx, int ry, int degrees) {
  const double a = degrees * std::numbers::pi / 180.0;
  return {static_cast<int>(std::lround(rx * std::cos(a))), static_cast<int>(-std::lround(ry * std::sin(a)))};
}

struct ArcRange {
  bool full = false;
  int start = 0;  // 0..359
  int sweep = 0;  // 0..359 degrees counter-clockwise from start
};

ArcRange MakeArc(int startAngle, int endAngle) {
  ArcRange arc;
  arc.start = ((startAngle % 360) + 360) % 360;
  arc.sweep = (((endAngle - startAngle) % 360) + 360) % 360;
  arc.full = arc.sweep == 0 && startAngle != endAngle;
  return arc;
}

bool OnArc(const ArcRange& arc, int rx, int ry, const Point& p) {
  if (arc.full) return true;
  // The angle of the ellipse's parameter, not of the ray: (rx cos a, -ry sin a).
  double a =
      std::atan2(-static_cast<double>(p.y) * std::max(rx, 1), static_cast<double>(p.x) * std::max(ry, 1)) *
      180.0 / std::numbers::pi;
  double from = a - arc.start;
  while (from < 0) from += 360;
  while (from >= 360) from -= 360;
  return from <= arc.sweep;
}

// The 8 x 8 font grows by whole pixels per size step; the small font's size 4
// is one pixel per dot, size 8 two, and so on.
int TextScale(const TextSettings& text) {
  if (text.font == TextFont::Small) return std::max(1, text.size / 4);
  return std::max(1, text.size);
}

int BaselineRow(TextFont font) { return font == TextFont::Small ? kSmallBaselineRow : 6; }

}  // namespace

Graphics::Graphics(platform::Framebuffer& screen, StartPalette palette) : screen_(screen) {
  if (palette == StartPalette::ModeSet) SetAllPalette(kDefaultPalette);
}

void Graphics::AspectRatio(int& xAspect, int& yAspect) const {
  xAspect = kAspectX;
  yAspect = kAspectY;
}

void Graphics::SetAllPalette(const std::array<std::uint8_t, 16>& egaValues) {
  bool changed = false;
  for (std::size_t i = 0; i < egaValues.size(); ++i) {
    const auto value = static_cast<std::uint8_t>(egaValues[i] & 0x3F);
    changed = changed || screen_.palette[i] != value;
    screen_.palette[i] = value;
  }
  if (changed) screen_.MarkChanged();
}

void Graphics::SetPalette(int index, int egaValue) {
  if (index < 0 || index > 15) return;
  const auto value = static_cast<std::uint8_t>(egaValue & 0x3F);
  std::uint8_t& entry = screen_.palette[static_cast<std::size_t>(index)];
  if (entry == value) return;
  entry = value;
  screen_.MarkChanged();
}

int Graphics::PaletteEntry(int index) const {
  if (index < 0 || index > 15) return 0;
  return screen_.palette[static_cast<std::size_t>(index)];
}

void Graphics::SetActivePage(int page) {
  if (page >= 0 && page < platform::Framebuffer::kPages) activePage_ = page;
}

void Graphics::ClearDevice() {
  viewPort_ = ViewPort{};
  ClearViewPort();
}

void Graphics::SetViewPort(int x1, int y1, int x2, int y2, bool clip) {
  // A viewport that is not on the screen is refused, as the old library did.
  if (x1 < 0 || y1 < 0 || x2 > MaxX() || y2 > MaxY() || x1 > x2 || y1 > y2) return;
  viewPort_ = ViewPort{x1, y1, x2, y2, clip};
}

void Graphics::ClearViewPort() {
  {
    Canvas canvas(screen_, activePage_,
                  ViewPort{viewPort_.x1, viewPort_.y1, viewPort_.x2, viewPort_.y2, true});
    const FillSettings background{FillPattern::Solid, 0};
    for (int y = 0; y <= viewPort_.y2 - viewPort_.y1; ++y) {
      canvas.FillSpan(0, viewPort_.x2 - viewPort_.x1, y, background);
    }
  }
}

void Graphics::Line(int x1, int y1, int x2, int y2) {
  Canvas canvas(screen_, activePage_, viewPort_,
                DrawnArea{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
  if (y1 == y2 && lineStyle_ == LineStyle::Solid) {
    // A solid row (the text cursor): each pixel once, without the pixel list.
    const int y = Limit(y1);
    canvas.PlotRow(std::min(Limit(x1), Limit(x2)), std::max(Limit(x1), Limit(x2)), y, colour_, writeMode_);
    return;
  }
  PixelList pixels;
  AddLine(pixels, Limit(x1), Limit(y1), Limit(x2), Limit(y2), lineStyle_);
  PlotOnce(canvas, pixels, colour_, writeMode_);
}

void Graphics::Rectangle(int x1, int y1, int x2, int y2) {
  const std::array<Point, 4> corners = {Point{x1, y1}, Point{x2, y1}, Point{x2, y2}, Point{x1, y2}};
  Canvas canvas(screen_, activePage_, viewPort_,
                DrawnArea{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
  PixelList pixels;
  AddPolygonOutline(pixels, corners, lineStyle_);
  PlotOnce(canvas, pixels, colour_, writeMode_);
}

void Graphics::Bar(int x1, int y1, int x2, int y2) {
  x1 = Limit(x1), y1 = Limit(y1), x2 = Limit(x2), y2 = Limit(y2);
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  Canvas canvas(screen_, activePage_, viewPort_, DrawnArea{x1, y1, x2, y2});
  canvas.FillRect(x1, y1, x2, y2, fill_);
}

void Graphics::MoveUp(int x1, int y1, int x2, int y2, int rows) {
  x1 = Limit(x1), y1 = Limit(y1), x2 = Limit(x2), y2 = Limit(y2);
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  Canvas canvas(screen_, activePage_, viewPort_, DrawnArea{x1, y1, x2, y2});
  canvas.MoveUp(x1, y1, x2, y2, std::min(Limit(rows), y2 - y1 + 1));
}

void Graphics::FillPoly(std::span<const Point> points) {
  if (points.empty()) return;
  Canvas canvas(screen_, activePage_, viewPort_);
  // Even-odd rule, sampled at the pixel rows; an edge counts for the rows
  // from its upper end up to, not including, its lower end, so that a vertex
  // between two edges is crossed once.
  int top = kCoordinateLimit, bottom = -kCoordinateLimit;
  for (const Point& p : points) {
    top = std::min(top, Limit(p.y));
    bottom = std::max(bottom, Limit(p.y));
  }
  std::vector<double> crossings;
  for (int y = std::max(top, canvas.Top()); y <= std::min(bottom, canvas.Bottom()); ++y) {
    crossings.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Point a{Limit(points[i].x), Limit(points[i].y)};
      const Point& next = points[(i + 1) % points.size()];
      const Point b{Limit(next.x), Limit(next.y)};
      if (a.y == b.y) continue;
      if (y < std::min(a.y, b.y) || y >= std::max(a.y, b.y)) continue;
      crossings.push_back(a.x + static_cast<double>(y - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      canvas.FillSpan(static_cast<int>(std::ceil(crossings[i])),
                      static_cast<int>(std::floor(crossings[i + 1])), y, fill_);
    }
  }
  PixelList outline;
  AddPolygonOutline(outline, points, lineStyle_);
  PlotOnce(canvas, outline, colour_, writeMode_);
}

void Graphics::Ellipse(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius) {
  x = Limit(x), y = Limit(y);
  xRadius = std::abs(Limit(xRadius)), yRadius = std::abs(Limit(yRadius));
  const ArcRange arc = MakeArc(startAngle, endAngle);
  PixelList pixels;
  for (const Point& p : EllipseBoundary(xRadius, yRadius)) {
    if (OnArc(arc, xRadius, yRadius, p)) pixels.push_back({x + p.x, y + p.y});
  }
  if (!arc.full) {
    // The ends lie exactly at the angles, whatever the boundary's rounding.
    for (int angle : {startAngle, endAngle}) {
      const Point end = EllipsePoint(xRadius, yRadius, angle);
      pixels.push_back({x + end.x, y + end.y});
    }
  }
  // Arcs are always drawn solid, whatever the line style.
  Canvas canvas(screen_, activePage_, viewPort_);
  PlotOnce(canvas, pixels, colour_, writeMode_);
}

void Graphics::FillEllipse(int x, int y, int xRadius, int yRadius) {
  x = Limit(x), y = Limit(y);
  xRadius = std::abs(Limit(xRadius)), yRadius = std::abs(Limit(yRadius));
  {
    // The inside spans each row between the outline's own pixels, so that
    // fill and outline meet without gaps.
    const PixelList boundary = EllipseBoundary(xRadius, yRadius);
    std::vector<int> left(static_cast<std::size_t>(2 * yRadius + 1), kCoordinateLimit);
    std::vector<int> right(left.size(), -kCoordinateLimit);
    for (const Point& p : boundary) {
      const auto row = static_cast<std::size_t>(p.y + yRadius);
      left[row] = std::min(left[row], p.x);
      right[row] = std::max(right[row], p.x);
    }
    Canvas canvas(screen_, activePage_, viewPort_);
    for (std::size_t row = 0; row < left.size(); ++row) {
      canvas.FillSpan(x + left[row], x + right[row], y + static_cast<int>(row) - yRadius, fill_);
    }
  }
  Ellipse(x, y, 0, 360, xRadius, yRadius);
}

void Graphics::Circle(int x, int y, int radius) {
  // Corrected by the aspect ratio, so that the circle looks round on the monitor.
  const int yRadius = static_cast<int>(std::lround(static_cast<double>(Limit(radius)) * kAspectX / kAspectY));
  Ellipse(x, y, 0, 360, radius, yRadius);
}

int Graphics::GetPixel(int x, int y) const {
  const long ax = static_cast<long>(viewPort_.x1) + x;
  const long ay = static_cast<long>(viewPort_.y1) + y;
  if (ax < 0 || ax >= kWidth || ay < 0 || ay >= kHeight) return 0;
  return screen_.Pixel(static_cast<int>(ax), static_cast<int>(ay), activePage_);
}

void Graphics::SetFillStyle(FillPattern pattern, int colour) { fill_ = FillSettings{pattern, colour & 15}; }

void Graphics::SetTextStyle(TextFont font, int size) {
  text_.font = font;
  text_.size = std::clamp(size, 1, 40);
}

void Graphics::SetTextJustify(HorizontalJustify horizontal, VerticalJustify vertical) {
  text_.horizontal = horizontal;
  text_.vertical = vertical;
}

void Graphics::OutTextXY(int x, int y, std::string_view text) {
  if (text.empty()) return;
  const int scale = TextScale(text_);
  const int width = TextWidth(text);
  const int height = TextHeight(text);
  int left = Limit(x);
  int top = Limit(y);
  switch (text_.horizontal) {
    case HorizontalJustify::Left:
      break;
    case HorizontalJustify::Centre:
      left -= width / 2;
      break;
    case HorizontalJustify::Right:
      left -= width - 1;
      break;
  }
  switch (text_.vertical) {
    case VerticalJustify::Top:
      break;
    case VerticalJustify::Centre:
      top -= height / 2;
      break;
    // The text stands on y: its capitals end on that row, descenders hang below.
    case VerticalJustify::Bottom:
      top -= (BaselineRow(text_.font) + 1) * scale - 1;
      break;
  }

  // The 8 x 8 font's glyphs are whole cells; the small font's extent is not worked out.
  const DrawnArea area =
      text_.font == TextFont::Default8x8
          ? DrawnArea{left, top, left + 8 * scale * static_cast<int>(text.size()) - 1, top + 8 * scale - 1}
          : kAnywhere;
  Canvas canvas(screen_, activePage_, viewPort_, area);
  auto drawRows = [&](const std::uint8_t* rows, int rowCount, int glyphLeft) {
    if (scale == 1) {
      for (int row = 0; row < rowCount; ++row) canvas.PlotBits(glyphLeft, top + row, rows[row], colour_);
      return;
    }
    for (int row = 0; row < rowCount; ++row) {
      for (int column = 0; column < 8; ++column) {
        if ((rows[row] & (0x80 >> column)) == 0) continue;
        for (int dy = 0; dy < scale; ++dy) {
          for (int dx = 0; dx < scale; ++dx) {
            canvas.Plot(glyphLeft + column * scale + dx, top + row * scale + dy, colour_);
          }
        }
      }
    }
  };
  int glyphLeft = left;
  for (char ch : text) {
    const auto code = static_cast<unsigned char>(ch);
    if (glyphLeft > canvas.Right()) break;
    if (text_.font == TextFont::Small) {
      const SmallGlyph& glyph = SmallFontGlyph(code);
      drawRows(glyph.rows.data(), kSmallCellHeight, glyphLeft);
      glyphLeft += (glyph.width + 1) * scale;
    } else {
      drawRows(platform::Font8x8()[code].data(), 8, glyphLeft);
      glyphLeft += 8 * scale;
    }
  }
}

void Graphics::OutTextOnCells(int x, int y, std::string_view text, int cellHeight) {
  if (text.empty() || cellHeight <= 0) return;
  const int right = x + 8 * static_cast<int>(text.size()) - 1;
  const int bottom = y + cellHeight - 1;
  Canvas canvas(screen_, activePage_, viewPort_, DrawnArea{x, y, right, bottom});
  const bool onePass = fill_.pattern == FillPattern::Solid && text_.font == TextFont::Default8x8 &&
                       TextScale(text_) == 1 && text_.horizontal == HorizontalJustify::Left &&
                       text_.vertical == VerticalJustify::Top && x >= canvas.Left() &&
                       right <= canvas.Right() && y >= canvas.Top() && bottom <= canvas.Bottom() &&
                       Limit(right) == right && Limit(bottom) == bottom && Limit(x) == x && Limit(y) == y;
  if (!onePass) {
    Bar(x, y, right, bottom);
    OutTextXY(x, y, text);
    return;
  }
  constexpr std::uint64_t kBytes = 0x0101010101010101;
  const std::uint64_t back = static_cast<std::uint64_t>(fill_.colour & 15) * kBytes;
  const std::uint64_t ink = static_cast<std::uint64_t>(colour_ & 15) * kBytes;
  for (int row = 0; row < cellHeight; ++row) {
    int left = x;
    for (const char ch : text) {
      const std::uint8_t bits =
          row < 8 ? platform::Font8x8()[static_cast<unsigned char>(ch)][static_cast<std::size_t>(row)] : 0;
      const std::uint64_t mask = kGlyphRowMasks[bits];
      canvas.Store8(left, y + row, (back & ~mask) | (ink & mask));
      left += 8;
    }
  }
}

int Graphics::TextWidth(std::string_view text) const {
  const int scale = TextScale(text_);
  if (text_.font == TextFont::Default8x8) return static_cast<int>(text.size()) * 8 * scale;
  // The ink from the first glyph's left edge to the last one's right edge.
  int width = 0;
  for (char ch : text) width += SmallFontGlyph(static_cast<unsigned char>(ch)).width + 1;
  return text.empty() ? 0 : (width - 1) * scale;
}

int Graphics::TextHeight(std::string_view) const {
  const int scale = TextScale(text_);
  return (text_.font == TextFont::Small ? kSmallCellHeight : 8) * scale;
}

namespace {

struct ImageRect {
  int left, top, width, height;
};

ImageRect NormaliseRect(int x1, int y1, int x2, int y2) {
  x1 = Limit(x1), y1 = Limit(y1), x2 = Limit(x2), y2 = Limit(y2);
  return {std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1};
}

std::size_t PlaneBytes(int width) { return static_cast<std::size_t>(width + 7) / 8; }

// The last two bytes of an image record are unused, as in the old library.
std::size_t ImageBytes(int width, int height) {
  return 4 * PlaneBytes(width) * static_cast<std::size_t>(height) + 6;
}

}  // namespace

Image Graphics::GetImage(int x1, int y1, int x2, int y2) const {
  const ImageRect r = NormaliseRect(x1, y1, x2, y2);
  Image image(ImageBytes(r.width, r.height), 0);
  image[0] = static_cast<std::uint8_t>((r.width - 1) & 0xFF);
  image[1] = static_cast<std::uint8_t>((r.width - 1) >> 8);
  image[2] = static_cast<std::uint8_t>((r.height - 1) & 0xFF);
  image[3] = static_cast<std::uint8_t>((r.height - 1) >> 8);
  const std::size_t planeBytes = PlaneBytes(r.width);
  for (int row = 0; row < r.height; ++row) {
    std::uint8_t* rowStart = image.data() + 4 + static_cast<std::size_t>(row) * 4 * planeBytes;
    for (int column = 0; column < r.width; ++column) {
      const int colour = GetPixel(r.left + column, r.top + row);
      const auto bit = static_cast<std::uint8_t>(0x80 >> (column & 7));
      const auto byte = static_cast<std::size_t>(column / 8);
      for (std::size_t plane = 0; plane < 4; ++plane) {
        if ((colour >> plane) & 1) rowStart[plane * planeBytes + byte] |= bit;
      }
    }
  }
  return image;
}

void Graphics::PutImage(int x, int y, const Image& image) {
  if (image.size() < 4) return;
  const int width = (image[0] | (image[1] << 8)) + 1;
  const int height = (image[2] | (image[3] << 8)) + 1;
  const std::size_t planeBytes = PlaneBytes(width);
  // A short buffer is not an image of that size; drawing it would read past its end.
  if (image.size() < 4 + 4 * planeBytes * static_cast<std::size_t>(height)) return;
  x = Limit(x), y = Limit(y);
  Canvas canvas(screen_, activePage_, viewPort_, DrawnArea{x, y, x + width - 1, y + height - 1});
  for (int row = 0; row < height; ++row) {
    if (y + row < canvas.Top() || y + row > canvas.Bottom()) continue;
    const std::uint8_t* rowStart = image.data() + 4 + static_cast<std::size_t>(row) * 4 * planeBytes;
    for (int column = 0; column < width; ++column) {
      const auto bit = static_cast<std::uint8_t>(0x80 >> (column & 7));
      const auto byte = static_cast<std::size_t>(column / 8);
      int colour = 0;
      for (std::size_t plane = 0; plane < 4; ++plane) {
        if (rowStart[plane * planeBytes + byte] & bit) colour |= 1 << plane;
      }
      canvas.Plot(x + column, y + row, colour);
    }
  }
}

}  // namespace quorix::gui
