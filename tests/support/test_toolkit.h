#pragma once

#include "gui/graphics.h"
#include "gui/mouse.h"
#include "gui/toolkit.h"
#include "platform/framebuffer.h"
#include "platform/headless/headless_platform.h"

namespace quorix::testing {

// The toolkit on the headless backend with a screen of its own and no lab:
// enough for a window, a dialogue or the script runner's parts.
struct TestToolkit {
  explicit TestToolkit(platform::HeadlessPlatform::Options options = {}) : platform(options) {
    platform.AttachScreen(&screen);
    mouse.InitMouse();
  }
  platform::HeadlessPlatform platform;
  platform::Framebuffer screen;
  gui::Graphics graphics{screen};
  gui::Mouse mouse{platform};
  gui::Toolkit toolkit{platform, graphics, mouse};
};

}  // namespace quorix::testing
