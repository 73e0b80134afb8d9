#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quorix::platform {

// Writes `text` to `path` with C file calls (so the page links no stream or
// locale code); empty when it was written, else why not. A file it could not
// finish stays as it is: the caller knows whether to remove it.
std::string WriteTextFile(const std::filesystem::path& path, std::string_view text);

}  // namespace quorix::platform
