#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorix::platform {

// What decides one of the user's folders (pictures, documents), as the
// desktop's conventions have it.
struct UserFolderSources {
  std::optional<std::string> variable;      // XDG_PICTURES_DIR, XDG_DOCUMENTS_DIR ...
  std::optional<std::string> userDirsFile;  // the contents of user-dirs.dirs, if there is one
  std::optional<std::string> home;          // HOME
};

// The variable `key` and user-dirs.dirs (XDG_CONFIG_HOME, else ~/.config)
// of the running program.
UserFolderSources ProcessUserFolderSources(const char* key);

// The line `key` of user-dirs.dirs: KEY="$HOME/Folder" or an absolute path.
std::optional<std::string> UserDirsEntry(const std::string& userDirs, std::string_view key,
                                         const std::optional<std::string>& home);

// The variable, else the line `key` of user-dirs.dirs (KEY="$HOME/Folder"
// or an absolute path), else the home folder (else the current folder).
std::filesystem::path UserFolder(const UserFolderSources& sources, std::string_view key);

}  // namespace quorix::platform
