#include "gui/labelled_sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "gui_fixture.h"

namespace quorix::gui::testing {
namespace {

// A 41 x 33 icon centred on (300, 100) with a grey body (colour 2) and a
// transparent hole at its centre, on a screen of colour 0.
class LabelledSpriteTest : public GuiTest {
 protected:
  LabelledSpriteTest() {
    icon.PaintPicture([](Graphics& g) {
      g.SetFillStyle(FillPattern::Solid, 6);
      g.Bar(280, 84, 320, 116);
      g.SetFillStyle(FillPattern::Solid, 0);
      g.Bar(298, 98, 302, 102);
    });
    icon.Draw();
  }
  // Label pixels: colour 1 (text and frame) and 2 (bar) inside the icon.
  int LabelPixels(int y1, int y2) const {
    int count = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = 280; x <= 320; ++x) count += Pixel(x, y) == 1 || Pixel(x, y) == 2;
    return count;
  }

  LabelledSprite icon{toolkit, 300, 100, 40, 32};
};

TEST_F(LabelledSpriteTest, ALabelIsDrawnIntoTheTopOrTheBottomOfThePicture) {
  EXPECT_EQ(LabelPixels(84, 116), 0);
  icon.SetLabel("3", LabelPlace::Top);
  EXPECT_GT(LabelPixels(84, 95), 0);
  EXPECT_EQ(LabelPixels(100, 116), 0);
  EXPECT_EQ(Pixel(300, 100), 0);  // the hole stays transparent
  icon.SetLabel("AB", LabelPlace::Bottom);
  EXPECT_EQ(LabelPixels(84, 95), 0);  // the old label is gone
  EXPECT_GT(LabelPixels(106, 116), 0);
}

TEST_F(LabelledSpriteTest, ALongLabelShowsSixCharactersAndADotAndKeepsTheSix) {
  struct Case {
    std::string text;
    std::string kept;
  };
  const Case cases[] = {{"ABCDEFGHI", "ABCDEF"}, {"ABCDEFG", "ABCDEF"}, {"ABC", "ABC"}};
  for (const Case& c : cases) {
    icon.SetLabel(c.text, LabelPlace::Bottom);
    EXPECT_EQ(icon.Label(), c.kept) << c.text;
  }
  // What "ABCDEFGHI" shows is what "ABCDEF." shows.
  FreshGui a, b;
  LabelledSprite left(a.toolkit, 300, 100, 40, 32), right(b.toolkit, 300, 100, 40, 32);
  left.Draw();
  right.Draw();
  left.SetLabel("ABCDEFGHI", LabelPlace::Bottom);
  right.SetLabel("ABCDEF.", LabelPlace::Bottom);
  EXPECT_TRUE(SameScreen(a.screen.Page(0), b.screen.Page(0)));
  // The stored label differs from the nine characters, so the same text is drawn again.
  const auto before = a.screen.Page(0);
  left.SetLabel("ABCDEFGHI", LabelPlace::Bottom);
  EXPECT_TRUE(SameScreen(before, a.screen.Page(0)));
  EXPECT_EQ(left.Label(), "ABCDEF");
}

TEST_F(LabelledSpriteTest, AnEmptyLabelBringsBackThePlainPictureAndMask) {
  const auto plain = Page0();
  const Image plainMask = icon.Mask();
  const Image plainPicture = icon.Picture();
  icon.SetLabel("12", LabelPlace::Top);
  EXPECT_NE(icon.Picture(), plainPicture);
  icon.SetLabel("", LabelPlace::Top);
  EXPECT_EQ(icon.Label(), "");
  EXPECT_EQ(icon.Picture(), plainPicture);
  EXPECT_EQ(icon.Mask(), plainMask);
  EXPECT_TRUE(SameScreen(plain, Page0()));
}

TEST_F(LabelledSpriteTest, TheHiddenPageIsWhereThePictureIsMade) {
  const auto shown = Page0();
  icon.SetLabel("5", LabelPlace::Top);
  EXPECT_EQ(graphics.ActivePage(), 0);
  // Only the icon's rectangle changed on the visible page.
  for (int y = 0; y < kScreenH; y += 3)
    for (int x = 0; x < kScreenW; x += 3)
      if (x < 280 || x > 320 || y < 84 || y > 116) {
        ASSERT_EQ(Pixel(x, y), shown[static_cast<std::size_t>(y * kScreenW + x)]) << x << "," << y;
      }
}

TEST(LabelledSpriteFile, ThePictureOfAFileIsDrawnThroughItsMask) {
  // A 2 x 1 picture: pixel 0 colour 14 opaque, pixel 1 transparent.
  std::string bytes;
  const auto image = [](std::uint8_t plane0, std::uint8_t plane1, std::uint8_t plane2, std::uint8_t plane3) {
    return std::string{'\x01',
                       '\x00',
                       '\x00',
                       '\x00',
                       static_cast<char>(plane0),
                       static_cast<char>(plane1),
                       static_cast<char>(plane2),
                       static_cast<char>(plane3),
                       '\0',
                       '\0'};
  };
  bytes = image(0x00, 0x80, 0x80, 0x80) + image(0x40, 0x40, 0x40, 0x40);
  const PictureResult read = ReadPictureFile("x.pic", bytes);
  ASSERT_TRUE(std::holds_alternative<SpritePicture>(read));
  FreshGui gui;
  gui.graphics.SetFillStyle(FillPattern::Solid, 5);
  gui.graphics.Bar(0, 0, kScreenW - 1, kScreenH - 1);
  LabelledSprite sprite(gui.toolkit, 100, 100, std::get<SpritePicture>(read));
  sprite.Draw();
  EXPECT_EQ(gui.screen.Pixel(100, 100), 14);
  EXPECT_EQ(gui.screen.Pixel(101, 100), 5);
}

}  // namespace
}  // namespace quorix::gui::testing
