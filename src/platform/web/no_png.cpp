// The browser build has no libpng (Emscripten's port would be downloaded at
// build time): saving a screenshot fails with a clear reason.
#include "platform/png_writer.h"

namespace quorix::platform {

bool SavePng(const Framebuffer&, const std::string& path, std::string* error) {
  if (error != nullptr) *error = "cannot write " + path + ": PNG screenshots are not part of the web build";
  return false;
}

}  // namespace quorix::platform
