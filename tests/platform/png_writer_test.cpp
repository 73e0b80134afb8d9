/*
 * Saves a screen with SavePng and reads the file back with libpng to compare size, palette and
 * pixels. ReadPng turns the file into plain values, one palette index per pixel, so that they can
 * be checked against the Framebuffer through its own IndexOf. When the file cannot be opened or
 * decoded, it gives an empty ReadBack, whose zero sizes fail the checks.
 */
#include "platform/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/framebuffer.h"

namespace quorix::platform {
namespace {

constexpr int kLastX = Framebuffer::kWidth - 1;
constexpr int kLastY = Framebuffer::kHeight - 1;

struct ReadBack {
  int width = 0, height = 0, bitDepth = 0, colourType = 0;
  std::vector<Rgb> palette;
  std::vector<std::uint8_t> indices;  // one per pixel
};

ReadBack ReadPng(const std::string& path) {
  ReadBack result;
  // Owned outside the setjmp frame, so the jump back needs no fclose of its own.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> owner(std::fopen(path.c_str(), "rb"), &std::fclose);
  std::FILE* const file = owner.get();
  if (file == nullptr) return result;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back to this point, where setjmp then returns a value other
  // than zero.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    // A new value is returned because result may have been changed since setjmp, and its contents
    // cannot be relied on after the jump.
    return ReadBack{};
  }
  png_init_io(png, file);
  png_read_info(png, info);
  result.width = static_cast<int>(png_get_image_width(png, info));
  result.height = static_cast<int>(png_get_image_height(png, info));
  result.bitDepth = png_get_bit_depth(png, info);
  result.colourType = png_get_color_type(png, info);
  png_colorp colours = nullptr;
  int count = 0;
  // The colours stay in memory that belongs to info, so they are copied before the read struct is
  // destroyed.
  png_get_PLTE(png, info, &colours, &count);
  for (int i = 0; i < count; ++i)
    result.palette.push_back({colours[i].red, colours[i].green, colours[i].blue});
  png_set_packing(png);  // one byte per index
  // This must follow png_set_packing to take it into account. At 4 bits a row of 640 pixels fills
  // 320 bytes, but unpacked it needs the 640 that each row pointer below allows for.
  png_read_update_info(png, info);
  const auto width = static_cast<std::size_t>(result.width);
  const auto height = static_cast<std::size_t>(result.height);
  std::vector<std::uint8_t> pixels(width * height);
  std::vector<png_bytep> rows(height);
  for (std::size_t y = 0; y < height; ++y) rows[y] = pixels.data() + y * width;
  png_read_image(png, rows.data());
  png_destroy_read_struct(&png, &info, nullptr);
  result.indices = std::move(pixels);
  return result;
}

TEST(PngWriter, SavesTheVisiblePageWithTheLivePalette) {
  Framebuffer screen;
  // The values run from 3 to 63 in steps of 4, all different, so swapped entries would show.
  for (std::size_t i = 0; i < 16; ++i) screen.palette[i] = static_cast<std::uint8_t>(i * 4 + 3);
  struct Dot {
    int x, y;
    std::uint8_t colour;
  };
  // The dots take the four corners and a point in the middle. Those at x 0 and 1 share one byte of
  // the file, so 15 and 4 would change places if the halves were packed the wrong way round.
  const Dot dots[] = {{0, 0, 15},    {1, 0, 4},      {kLastX, 0, 9},
                      {320, 175, 7}, {0, kLastY, 1}, {kLastX, kLastY, 14}};
  for (const Dot& d : dots) screen.PageToDraw(0)[Framebuffer::IndexOf(d.x, d.y)] = d.colour;
  screen.PageToDraw(1).assign(Framebuffer::kWidth * Framebuffer::kHeight, 2);  // the hidden page is not saved

  const std::string path =
      (std::filesystem::temp_directory_path() / ("quorix_png_" + std::to_string(::getpid()) + ".png"))
          .string();
  std::string error;
  ASSERT_TRUE(SavePng(screen, path, &error)) << error;
  const ReadBack png = ReadPng(path);
  // The file goes before the checks, so a failed one leaves nothing behind.
  std::filesystem::remove(path);

  EXPECT_EQ(png.width, Framebuffer::kWidth);
  EXPECT_EQ(png.height, Framebuffer::kHeight);
  EXPECT_EQ(png.bitDepth, 4);
  EXPECT_EQ(png.colourType, PNG_COLOR_TYPE_PALETTE);
  ASSERT_EQ(png.palette.size(), 16u);
  for (std::size_t i = 0; i < 16; ++i)
    EXPECT_EQ(png.palette[i], EgaToRgb(screen.palette[i])) << "entry " << i;
  ASSERT_EQ(png.indices.size(), 640u * 350u);
  for (const Dot& d : dots)
    EXPECT_EQ(png.indices[Framebuffer::IndexOf(d.x, d.y)], d.colour) << d.x << "," << d.y;
  // Untouched pixels stay 0; a 2 here would have come from the hidden page.
  EXPECT_EQ(png.indices[2], 0);
  EXPECT_EQ(png.indices[100 * Framebuffer::kWidth + 100], 0);
}

TEST(PngWriter, UnwritablePathReportsFailure) {
  Framebuffer screen;
  for (const std::string& path : {std::string("/nonexistent-dir/shot.png"), std::string("")}) {
    std::string error;
    EXPECT_FALSE(SavePng(screen, path, &error)) << path;
    EXPECT_NE(error.find("Cannot write"), std::string::npos) << error;
    EXPECT_FALSE(SavePng(screen, path)) << "no error text wanted";
  }
}

}  // namespace
}  // namespace quorix::platform
