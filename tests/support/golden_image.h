#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/framebuffer.h"

namespace quorix::testing {

// A picture as the eye sees it: one colour per pixel, row by row.
struct RgbImage {
  int width = 0, height = 0;
  std::vector<platform::Rgb> pixels;
};

// Any PNG turned into RGB; nothing, with libpng's reason in *error, when the
// file cannot be read.
std::optional<RgbImage> ReadPngAsRgb(const std::string& path, std::string* error);

// Where the two first differ (the size, or the first pixel in reading order
// with both colours), or nothing when they are the same.
std::optional<std::string> FirstDifference(const RgbImage& expected, const RgbImage& actual);

// Refresh: the picture replaces the golden file and the check passes, for a
// deliberate change of what the screen looks like.
enum class GoldenMode { Compare, Refresh };

// Refresh when QUORIX_UPDATE_GOLDEN=1 is in the environment.
GoldenMode GoldenModeFromEnvironment();

// The picture (a PNG file) against the golden PNG, pixel for pixel. On a
// difference the picture is copied beside the golden file as NAME.actual.png
// and the failure names the first differing pixel; a golden file that is
// missing is made from the picture, and the check fails saying so.
::testing::AssertionResult MatchesGolden(const std::string& picturePath, const std::string& goldenPath,
                                         GoldenMode mode = GoldenModeFromEnvironment());

// NAME.png -> NAME.actual.png
std::string ActualPathFor(const std::string& goldenPath);

}  // namespace quorix::testing
