#include "gui/graphics.h"

#include "platform/framebuffer.h"

namespace quorix::gui {

Graphics::Graphics(platform::Framebuffer& screen) : screen_(screen) {}

}  // namespace quorix::gui
