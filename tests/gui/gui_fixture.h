#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "gui/graphics.h"
#include "gui/mouse.h"
#include "gui/toolkit.h"
#include "platform/framebuffer.h"
#include "platform/headless/headless_platform.h"
#include "support/recording_transcript.h"
#include "support/test_toolkit.h"

namespace quorix::gui::testing {

using quorix::testing::RecordingTranscript;

inline constexpr int kScreenW = platform::Framebuffer::kWidth;
inline constexpr int kScreenH = platform::Framebuffer::kHeight;

// A toolkit of its own, for table cases that each need untouched input.
using FreshGui = quorix::testing::TestToolkit;

// Fills page 0 with a pattern of every colour, so that a restore that is not
// exact shows.
inline void FillWithPattern(platform::Framebuffer& screen) {
  for (int y = 0; y < platform::Framebuffer::kHeight; ++y)
    for (int x = 0; x < platform::Framebuffer::kWidth; ++x)
      screen.PageToDraw(0)[platform::Framebuffer::IndexOf(x, y)] =
          static_cast<std::uint8_t>((x / 7 + y / 5) % 16);
}

// Two screen pages are equal; otherwise names the first pixel that differs.
inline ::testing::AssertionResult SameScreen(const std::vector<std::uint8_t>& expected,
                                             const std::vector<std::uint8_t>& actual) {
  if (expected.size() != actual.size()) return ::testing::AssertionFailure() << "sizes differ";
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (expected[i] != actual[i]) {
      return ::testing::AssertionFailure() << "first difference at (" << i % platform::Framebuffer::kWidth
                                           << ", " << i / platform::Framebuffer::kWidth << "): expected "
                                           << int{expected[i]} << ", got " << int{actual[i]};
    }
  }
  return ::testing::AssertionSuccess();
}

// The toolkit on the headless backend, with the tones it plays logged.
class GuiTest : public ::testing::Test {
 protected:
  GuiTest() : platform(Options(toneLog)) {
    platform.AttachScreen(&screen);
    mouse.InitMouse();
    toolkit.transcript = &transcript;
  }

  static platform::HeadlessPlatform::Options Options(std::ostringstream& log) {
    platform::HeadlessPlatform::Options options;
    options.toneLog = &log;
    return options;
  }

  // Runs `step` the first time the program asks for input with nothing queued
  // (the screen then shows what the program waits over), then lets the
  // program go on with what `step` queued.
  void WhenWaiting(std::function<void()> step) { InStages({std::move(step)}); }
  // The same for several steps: each runs when the input of the one before is used up.
  void InStages(std::vector<std::function<void()>> steps) {
    platform.SetInputSource([steps = std::move(steps), next = std::size_t{0}]() mutable {
      if (next == steps.size()) return false;
      steps[next++]();
      return true;
    });
  }

  std::vector<std::uint8_t> Page0() const { return screen.Page(0); }
  std::uint8_t Pixel(int x, int y) const { return screen.Pixel(x, y); }
  // Every pixel of the inclusive rectangle has the colour.
  bool AllOf(int x1, int y1, int x2, int y2, int colour) const {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (screen.Pixel(x, y) != colour) return false;
    return true;
  }
  bool AnyOf(int x1, int y1, int x2, int y2, int colour) const {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (screen.Pixel(x, y) == colour) return true;
    return false;
  }

  std::ostringstream toneLog;
  platform::HeadlessPlatform platform;
  platform::Framebuffer screen;
  Graphics graphics{screen};
  Mouse mouse{platform};
  Toolkit toolkit{platform, graphics, mouse};
  RecordingTranscript transcript;
};

}  // namespace quorix::gui::testing
