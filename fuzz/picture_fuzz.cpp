// The picture reader on any bytes: a picture it takes fits the screen and is
// exactly the file, picture and mask with the header they claim; it is then
// put on the screen as the desktop does (drawn, moved, hidden),
// where nothing may be read or written outside the images and the screen.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "fail.h"
#include "fuzz_target.h"
#include "gui/graphics.h"
#include "gui/labelled_sprite.h"
#include "gui/mouse.h"
#include "gui/picture_file.h"
#include "gui/toolkit.h"
#include "platform/framebuffer.h"
#include "platform/headless/headless_platform.h"

namespace {

using quorix::fuzz::Fail;

void CheckImage(const quorix::gui::Image& image, int w, int h, std::string_view which) {
  const std::size_t expected =
      4 + 4 * static_cast<std::size_t>((w + 1 + 7) / 8) * static_cast<std::size_t>(h + 1) + 2;
  if (image.size() != expected) Fail("an image whose size is not its header's", which);
  if ((image[0] | (image[1] << 8)) != w || (image[2] | (image[3] << 8)) != h)
    Fail("an image whose header is not the picture's size", which);
}

void PutOnDesktop(const quorix::gui::SpritePicture& picture) {
  using namespace quorix;
  platform::HeadlessPlatform platform;
  platform::Framebuffer screen;
  platform.AttachScreen(&screen);
  gui::Graphics graphics(screen);
  gui::Mouse mouse(platform);
  mouse.InitMouse();
  gui::Toolkit toolkit(platform, graphics, mouse);
  // Where the desktop puts the virus picture, then near the corner, so that
  // a large picture reaches past the screen's edges.
  gui::LabelledSprite sprite(toolkit, 489, 40, picture);
  sprite.Draw();
  sprite.MoveCentre(600, 300);
  sprite.Done();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorix;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const gui::PictureResult result = gui::ReadPictureFile("virus.pic", bytes);
  const auto* picture = std::get_if<gui::SpritePicture>(&result);
  if (picture == nullptr) {
    if (std::get<gui::PictureFailure>(result).message != "Picture file damaged: virus.pic")
      Fail("a refusal with another message", "reading");
    return 0;
  }
  if (picture->w < 0 || picture->w >= platform::Framebuffer::kWidth || picture->h < 0 ||
      picture->h >= platform::Framebuffer::kHeight)
    Fail("a picture larger than the screen", "reading");
  if (picture->picture.size() + picture->mask.size() != size)
    Fail("a picture that is not the whole file", "reading");
  CheckImage(picture->picture, picture->w, picture->h, "picture");
  CheckImage(picture->mask, picture->w, picture->h, "mask");
  PutOnDesktop(*picture);
  return 0;
}
