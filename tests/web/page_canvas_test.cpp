// The page draws the screen on a canvas whose size index.html gives; the
// page's script takes its picture's size from that canvas.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "platform/framebuffer.h"

namespace quorix::platform {
namespace {

TEST(WebPage, TheCanvasIsAsLargeAsTheScreen) {
  std::ifstream in(QUORIX_SOURCE_DIR "/src/app/web/index.html");
  ASSERT_TRUE(in) << "index.html cannot be read";
  const std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::smatch canvas;
  const std::regex screenCanvas(R"re(<canvas id="screen" width="(\d+)" height="(\d+)")re");
  ASSERT_TRUE(std::regex_search(page, canvas, screenCanvas))
      << "index.html has no canvas with the id screen, its width and its height";
  EXPECT_EQ(std::stoi(canvas[1]), Framebuffer::kWidth);
  EXPECT_EQ(std::stoi(canvas[2]), Framebuffer::kHeight);
}

}  // namespace
}  // namespace quorix::platform
