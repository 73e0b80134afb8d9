#pragma once

#include <string_view>

#include "platform/platform.h"
#include "platform/screenshot.h"

namespace quorix::platform {

// The documents folder (XDG_DOCUMENTS_DIR, as user-dirs.dirs names it, else
// the home folder), where the window keeps what the user asks to save, with
// the name the user knows it by.
KnownFolder DocumentsFolder();

// Writes `text` as `name` in `folder`; the saved document's place is the
// folder's name as the user knows it. A failed save says why and leaves
// nothing behind.
SavedDocument SaveDocumentFile(const KnownFolder& folder, std::string_view name, std::string_view text);

}  // namespace quorix::platform
