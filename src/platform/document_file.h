#pragma once

#include <filesystem>
#include <string_view>

#include "platform/platform.h"

namespace quorix::platform {

// The documents folder (XDG_DOCUMENTS_DIR, as user-dirs.dirs names it, else
// the home folder), where the window keeps what the user asks to save.
std::filesystem::path DocumentsFolder();

// Writes `text` as `name` in `folder`. A failed save says why and leaves
// nothing behind.
SavedDocument SaveDocumentFile(const std::filesystem::path& folder, std::string_view name,
                               std::string_view text);

}  // namespace quorix::platform
