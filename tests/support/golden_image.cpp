/*
 * Checks a run's PNG picture against a stored golden PNG and looks after the golden file itself.
 * MatchesGolden decodes the new picture before anything else, so an unreadable one cannot replace
 * the golden file. It then either copies the picture into place or decodes the golden file too and
 * searches for the first differing pixel. Failed reads and copies leave their reason in a string
 * that ends up in the assertion's message.
 */
#include "support/golden_image.h"

#include <png.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string_view>
#include <system_error>
#include <vector>

namespace quorix::testing {
namespace {

// Two digits for each part, high half first: {255, 128, 0} gives "#ff8000".
std::string Hex(const platform::Rgb& colour) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text = "#";
  for (const std::uint8_t part : {colour.r, colour.g, colour.b}) {
    text += kDigits[part >> 4];
    text += kDigits[part & 15];
  }
  return text;
}

// Copies source over target; the reason in *error when that fails.
bool CopyOver(const std::string& source, const std::string& target, std::string* error) {
  // With an error code copy_file reports a failure here instead of throwing, and the test can show
  // it as a failed assertion.
  std::error_code code;
  std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing, code);
  if (code) *error = "cannot copy " + source + " to " + target + ": " + code.message();
  return !code;
}

}  // namespace

std::optional<RgbImage> ReadPngAsRgb(const std::string& path, std::string* error) {
  // libpng's simplified reader wants the structure zeroed and its version set before the first
  // call.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
    *error = path + ": " + image.message;
    return std::nullopt;
  }
  // The format must be set between the two calls: it makes libpng convert palette or grey pictures
  // to three bytes a pixel, and PNG_IMAGE_SIZE depends on it. A 3 x 2 picture needs 18 bytes, as
  // the rows are packed without gaps.
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr) == 0) {
    *error = path + ": " + image.message;
    return std::nullopt;
  }
  RgbImage result;
  result.width = static_cast<int>(image.width);
  result.height = static_cast<int>(image.height);
  result.pixels.reserve(bytes.size() / 3);
  for (std::size_t i = 0; i + 2 < bytes.size(); i += 3) {
    result.pixels.push_back({bytes[i], bytes[i + 1], bytes[i + 2]});
  }
  return result;
}

std::optional<std::string> FirstDifference(const RgbImage& expected, const RgbImage& actual) {
  std::ostringstream text;
  // Sizes come first: the loop below indexes both pixel lists with one counter and relies on equal
  // lengths.
  if (expected.width != actual.width || expected.height != actual.height) {
    text << "the size is " << actual.width << " x " << actual.height << ", not " << expected.width << " x "
         << expected.height;
    return text.str();
  }
  for (std::size_t i = 0; i < expected.pixels.size(); ++i) {
    if (expected.pixels[i] == actual.pixels[i]) continue;
    // The index turns into column and row, both from 0: at width 320, index 645 is pixel (5, 2).
    const std::size_t width = static_cast<std::size_t>(expected.width);
    text << "pixel (" << i % width << ", " << i / width << ") is " << Hex(actual.pixels[i]) << ", not "
         << Hex(expected.pixels[i]);
    return text.str();
  }
  return std::nullopt;
}

GoldenMode GoldenModeFromEnvironment() {
  const char* value = std::getenv("QUORIX_UPDATE_GOLDEN");
  // Just the exact text "1" refreshes; an unset variable, "0" or "true" compares.
  return value != nullptr && std::string_view(value) == "1" ? GoldenMode::Refresh : GoldenMode::Compare;
}

std::string ActualPathFor(const std::string& goldenPath) {
  std::filesystem::path path(goldenPath);
  path.replace_extension(".actual.png");
  return path.string();
}

::testing::AssertionResult MatchesGolden(const std::string& picturePath, const std::string& goldenPath,
                                         GoldenMode mode) {
  std::string error;
  const std::optional<RgbImage> actual = ReadPngAsRgb(picturePath, &error);
  if (!actual) return ::testing::AssertionFailure() << "the picture cannot be read: " << error;
  const std::string actualPath = ActualPathFor(goldenPath);
  // A missing golden file is created even in Compare mode, but that run still fails, so a new
  // picture does not pass unseen. The next run compares against it.
  if (mode == GoldenMode::Refresh || !std::filesystem::exists(goldenPath)) {
    if (!CopyOver(picturePath, goldenPath, &error)) return ::testing::AssertionFailure() << error;
    // A picture left by an earlier mismatch is out of date now. Removing a file that does not
    // exist is no error.
    std::filesystem::remove(actualPath);
    if (mode == GoldenMode::Refresh) return ::testing::AssertionSuccess() << "refreshed " << goldenPath;
    return ::testing::AssertionFailure() << "there was no golden file " << goldenPath
                                         << "; it has been created from this run, look at it and commit it";
  }
  const std::optional<RgbImage> expected = ReadPngAsRgb(goldenPath, &error);
  if (!expected) return ::testing::AssertionFailure() << "the golden file cannot be read: " << error;
  if (const std::optional<std::string> difference = FirstDifference(*expected, *actual)) {
    if (!CopyOver(picturePath, actualPath, &error)) return ::testing::AssertionFailure() << error;
    return ::testing::AssertionFailure()
           << "the screen differs from " << goldenPath << ": " << *difference << "; this run's picture is "
           << actualPath << " (QUORIX_UPDATE_GOLDEN=1 makes it the golden file)";
  }
  std::filesystem::remove(actualPath);
  return ::testing::AssertionSuccess();
}

}  // namespace quorix::testing
