/*
 * Checks the reader of picture files, which hold two images of equal size, first the picture and
 * then its mask. PictureBytes builds well-formed files in memory, and the tests damage them in
 * single places to see that the reader answers with a PictureFailure instead of a SpritePicture.
 * LoadPictureFile adds the lookup by name and its own message for a missing file. The last test
 * reads the real picture from the source tree and checks its mask against its pixels.
 */
#include "gui/picture_file.h"

#include <gtest/gtest.h>

#include <bit>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>

#include "platform/data_files.h"

namespace quorix::gui {
namespace {

// Two images of width x height with the given header words.
std::string PictureBytes(int width, int height) {
  // A header of 4 bytes, four planes of whole bytes for each row, and 2 closing bytes. For 80 x 60
  // that is 4 + 4 * 10 * 60 + 2 = 2406.
  const std::size_t imageBytes =
      4 + 4 * static_cast<std::size_t>((width + 7) / 8) * static_cast<std::size_t>(height) + 2;
  std::string image(imageBytes, '\x55');
  // The header holds width - 1 and height - 1 as 16-bit words, low byte first: 80 becomes 4F 00.
  image[0] = static_cast<char>((width - 1) & 0xFF);
  image[1] = static_cast<char>((width - 1) >> 8);
  image[2] = static_cast<char>((height - 1) & 0xFF);
  image[3] = static_cast<char>((height - 1) >> 8);
  return image + image;
}

TEST(PictureFile, TwoImagesOfTheHeaderSizeAreThePictureAndTheMask) {
  std::string bytes = PictureBytes(80, 60);
  ASSERT_EQ(bytes.size(), 2u * 2406u);
  // The mask starts at byte 2406, so this changes its byte 10 and leaves byte 10 of the picture
  // alone.
  bytes[2406 + 10] = '\x77';  // a byte of the mask
  const PictureResult result = ReadPictureFile("virus.pic", bytes);
  ASSERT_TRUE(std::holds_alternative<SpritePicture>(result));
  const auto& picture = std::get<SpritePicture>(result);
  // The result keeps the header's values, one less than the size in pixels.
  EXPECT_EQ(picture.w, 79);
  EXPECT_EQ(picture.h, 59);
  EXPECT_EQ(picture.picture.size(), 2406u);
  EXPECT_EQ(picture.mask.size(), 2406u);
  EXPECT_EQ(picture.mask[10], 0x77);
  EXPECT_EQ(picture.picture[10], 0x55);
}

TEST(PictureFile, AShortLongOrGarbledFileIsRefused) {
  const std::string good = PictureBytes(16, 8);
  std::string otherMaskHeader = good;
  // Turns the mask's width word from 15 into 14. Such rows still take 2 bytes per plane, so the
  // file length fits and only comparing the two headers shows the difference.
  otherMaskHeader[good.size() / 2] = '\x0E';
  std::string huge = PictureBytes(16, 8);
  huge[0] = '\xFF';
  huge[1] = '\xFF';
  // The case of 351 rows has the length its headers ask for, so its height alone must get it
  // refused.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"only a header", good.substr(0, 4)},
      {"one byte short", good.substr(0, good.size() - 1)},
      {"one byte too many", good + "x"},
      {"only the picture", good.substr(0, good.size() / 2)},
      {"a mask of another size", otherMaskHeader},
      {"wider than the screen", huge},
      {"taller than the screen", PictureBytes(8, 351)},
  };
  for (const auto& c : cases) {
    const PictureResult result = ReadPictureFile("virus.pic", c.bytes);
    ASSERT_TRUE(std::holds_alternative<PictureFailure>(result)) << c.what;
    EXPECT_EQ(std::get<PictureFailure>(result).message, "Picture file damaged: virus.pic") << c.what;
    EXPECT_EQ(std::get<PictureFailure>(result).prompt, "Hit return ...") << c.what;
  }
}

TEST(PictureFile, AMissingFileIsNotFound) {
  platform::InMemoryDataFiles files;
  const PictureResult missing = LoadPictureFile(files, "virus.pic");
  ASSERT_TRUE(std::holds_alternative<PictureFailure>(missing));
  EXPECT_EQ(std::get<PictureFailure>(missing),
            (PictureFailure{"File not found: virus.pic", "Hit return ..."}));
  // The same call succeeds once the name exists, so the failure above came from the missing file.
  files.Set("virus.pic", PictureBytes(8, 8));
  EXPECT_TRUE(std::holds_alternative<SpritePicture>(LoadPictureFile(files, "virus.pic")));
}

TEST(PictureFile, TheDesktopsPictureLoadsAndItsMaskFitsIt) {
  // The macro is a string literal joined to the path; binary mode keeps the bytes unchanged.
  std::ifstream in(QUORIX_SOURCE_DIR "/data/virus.pic", std::ios::binary);
  ASSERT_TRUE(in) << "data/virus.pic is made by scripts/make_virus_pic.py";
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const PictureResult result = ReadPictureFile("virus.pic", bytes);
  ASSERT_TRUE(std::holds_alternative<SpritePicture>(result));
  const auto& picture = std::get<SpritePicture>(result);
  // It fits between the menu bar and the computer case beside the floppies.
  EXPECT_LE(picture.w + 1, 80);
  EXPECT_LE(picture.h + 1, 56);
  // Transparent exactly where the picture is colour 0: per byte, the mask's
  // four planes agree and are the complement of the OR of the picture's.
  const std::size_t planeBytes = static_cast<std::size_t>(picture.w + 1 + 7) / 8;
  std::size_t opaque = 0;
  for (int row = 0; row <= picture.h; ++row) {
    // Skips the header and the earlier rows; within a row the four planes follow one another,
    // planeBytes apart.
    const std::size_t start = 4 + static_cast<std::size_t>(row) * 4 * planeBytes;
    for (std::size_t column = 0; column < planeBytes; ++column) {
      std::uint8_t any = 0;
      for (std::size_t plane = 0; plane < 4; ++plane)
        any |= picture.picture[start + plane * planeBytes + column];
      for (std::size_t plane = 0; plane < 4; ++plane) {
        // The cast is needed because ~ works on int: for any = 0x3C the mask byte must be 0xC3,
        // not a negative number.
        ASSERT_EQ(picture.mask[start + plane * planeBytes + column], static_cast<std::uint8_t>(~any))
            << "row " << row << " byte " << column;
      }
      // Each bit set in any is a pixel with a colour other than 0.
      opaque += static_cast<std::size_t>(std::popcount(any));
    }
  }
  EXPECT_GT(opaque, 500u);  // there is a picture to see
}

}  // namespace
}  // namespace quorix::gui
