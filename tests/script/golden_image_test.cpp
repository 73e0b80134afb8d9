/*
 * Checks the comparison of a picture with a stored golden file, and the PNG reading beneath it.
 * The fixture draws on a small-palette screen and saves it as PNG files in a folder of its own;
 * MatchesGolden then compares two of these files or replaces the golden one. Besides the pass or
 * fail, the tests look at which files are left behind, since a mismatch writes the picture beside
 * the golden file and a pass removes it.
 */
#include "support/golden_image.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/framebuffer.h"
#include "platform/png_writer.h"

namespace quorix::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kScreenW = platform::Framebuffer::kWidth;
constexpr int kScreenH = platform::Framebuffer::kHeight;

// A file that cannot be opened reads as empty.
std::string Contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A folder of its own for the pictures of one test, gone afterwards.
class GoldenImage : public ::testing::Test {
 protected:
  // The test's name is part of the folder's name, as the process id alone would give all tests of
  // one run the same folder.
  GoldenImage()
      : dir_(fs::temp_directory_path() / ("quorix_golden_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::create_directories(dir_);
    // Palette entry i holds colour i, so a pixel's number can be used directly as the EGA colour
    // expected, until a test changes an entry.
    for (std::size_t i = 0; i < 16; ++i) screen_.palette[i] = static_cast<std::uint8_t>(i);
  }
  ~GoldenImage() override { fs::remove_all(dir_); }

  // The screen saved as PNG under the name, with the pixel set to the colour first.
  std::string Save(const std::string& name, int x = 0, int y = 0, std::uint8_t colour = 0) {
    // The pixel stays set in screen_, so later saves contain it too. With the defaults this writes
    // colour 0 at (0, 0).
    screen_.PageToDraw(0)[platform::Framebuffer::IndexOf(x, y)] = colour;
    const std::string path = (dir_ / name).string();
    std::string error;
    EXPECT_TRUE(platform::SavePng(screen_, path, &error)) << error;
    return path;
  }
  // Gives only the path; the file exists only once a test or MatchesGolden has made it.
  std::string Golden() const { return (dir_ / "golden.png").string(); }

  fs::path dir_;
  platform::Framebuffer screen_;
};

TEST_F(GoldenImage, ReadsAPaletteScreenAsTheColoursShown) {
  // Entry 9 now shows as white, so the last pixel tells a reader that uses the file's palette from
  // one that assumes colour 9.
  screen_.palette[9] = 0x3F;  // the live palette decides the colour
  screen_.PageToDraw(0)[5] = 2;
  const std::string path = Save("shot.png", kScreenW - 1, kScreenH - 1, 9);
  std::string error;
  const auto image = ReadPngAsRgb(path, &error);
  // The checks below read through the optional, so the test must stop here if it is empty.
  ASSERT_TRUE(image.has_value()) << error;
  EXPECT_EQ(image->width, kScreenW);
  EXPECT_EQ(image->height, kScreenH);
  ASSERT_EQ(image->pixels.size(), 640u * 350u);
  EXPECT_EQ(image->pixels[0], platform::EgaToRgb(0));
  EXPECT_EQ(image->pixels[5], platform::EgaToRgb(2));
  EXPECT_EQ(image->pixels.back(), (platform::Rgb{255, 255, 255}));
}

TEST_F(GoldenImage, TheSamePicturePassesAndClearsAnOldActualFile) {
  const std::string golden = Save("golden.png", 10, 10, 4);
  // Saved without a new colour, but the pixel at (10, 10) is still there from the golden picture,
  // so both show the same.
  const std::string shot = Save("shot.png");
  // Leaves an old file for the passing comparison to remove.
  std::ofstream(ActualPathFor(golden)) << "left from a failed run";
  EXPECT_TRUE(MatchesGolden(shot, golden, GoldenMode::Compare));
  EXPECT_FALSE(fs::exists(ActualPathFor(golden)));
}

TEST_F(GoldenImage, ADifferenceNamesTheFirstPixelInReadingOrderAndKeepsThePicture) {
  const std::string golden = Save("golden.png");
  // At 640 pixels a row, (600, 20) is pixel 13400 and (3, 21) is pixel 13443, so red comes first.
  // A search by columns would meet x = 3 before x = 600 and name the wrong one.
  screen_.PageToDraw(0)[20 * kScreenW + 600] = 4;        // red at (600, 20)
  const std::string shot = Save("shot.png", 3, 21, 15);  // and white at (3, 21), later in reading order
  const ::testing::AssertionResult result = MatchesGolden(shot, golden, GoldenMode::Compare);
  EXPECT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find("pixel (600, 20) is #aa0000, not #000000"), std::string::npos)
      << result.message();
  EXPECT_EQ(ActualPathFor(golden), (dir_ / "golden.actual.png").string());
  EXPECT_EQ(Contents(ActualPathFor(golden)), Contents(shot));
  EXPECT_NE(Contents(golden), Contents(shot)) << "the golden file is left alone";
}

TEST_F(GoldenImage, AMissingGoldenFileIsMadeAndTheCheckFails) {
  const std::string shot = Save("shot.png", 1, 1, 7);
  // The first comparison fails but copies the picture to the golden path, so the same call passes
  // the second time.
  const ::testing::AssertionResult first = MatchesGolden(shot, Golden(), GoldenMode::Compare);
  EXPECT_FALSE(first);
  EXPECT_NE(std::string(first.message()).find("has been created"), std::string::npos) << first.message();
  EXPECT_EQ(Contents(Golden()), Contents(shot));
  EXPECT_TRUE(MatchesGolden(shot, Golden(), GoldenMode::Compare));
}

TEST_F(GoldenImage, RefreshReplacesTheGoldenFile) {
  const std::string golden = Save("golden.png");
  const std::string shot = Save("shot.png", 320, 175, 14);
  // The pictures differ, yet Refresh passes, because it overwrites the golden file and leaves no
  // actual file.
  EXPECT_TRUE(MatchesGolden(shot, golden, GoldenMode::Refresh));
  EXPECT_EQ(Contents(golden), Contents(shot));
  EXPECT_FALSE(fs::exists(ActualPathFor(golden)));
}

TEST_F(GoldenImage, FilesThatAreNoPicturesFail) {
  const std::string shot = Save("shot.png");
  std::ofstream(Golden()) << "not a PNG";
  const ::testing::AssertionResult badGolden = MatchesGolden(shot, Golden(), GoldenMode::Compare);
  EXPECT_FALSE(badGolden);
  EXPECT_NE(std::string(badGolden.message()).find("golden file cannot be read"), std::string::npos)
      << badGolden.message();
  // The arguments change places: the text file is now the picture and the PNG the golden file, and
  // the message must name the other side.
  const ::testing::AssertionResult badShot = MatchesGolden(Golden(), shot, GoldenMode::Compare);
  EXPECT_FALSE(badShot);
  EXPECT_NE(std::string(badShot.message()).find("picture cannot be read"), std::string::npos)
      << badShot.message();
}

TEST(GoldenImageSize, ADifferentSizeIsNamed) {
  // Both images hold the same two black pixels, so only their sizes can tell them apart. The first
  // argument is the expected image: the message reads "1 x 2, not 2 x 1".
  const RgbImage wide{2, 1, {{0, 0, 0}, {0, 0, 0}}};
  const RgbImage tall{1, 2, {{0, 0, 0}, {0, 0, 0}}};
  const auto difference = FirstDifference(wide, tall);
  ASSERT_TRUE(difference.has_value());
  EXPECT_EQ(*difference, "the size is 1 x 2, not 2 x 1");
  EXPECT_FALSE(FirstDifference(wide, wide).has_value());
}

}  // namespace
}  // namespace quorix::testing
