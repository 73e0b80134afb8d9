#pragma once

#include <string>

namespace quorix::platform {

class Framebuffer;

// Saves page 0 of the screen as a 640 x 350 palette PNG (the live palette
// turned into RGB). Returns false, with the reason in *error, when the file
// cannot be written.
bool SavePng(const Framebuffer& screen, const std::string& path, std::string* error = nullptr);

}  // namespace quorix::platform
