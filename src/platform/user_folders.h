#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorix::platform {

// The user's folder for one kind of file as the desktop's conventions name
// it: XDG_PICTURES_DIR, XDG_DOCUMENTS_DIR.
struct UserFolderSources {
  std::optional<std::string> variable;      // the environment variable of that name
  std::optional<std::string> userDirsFile;  // the contents of user-dirs.dirs, if there is one
  std::optional<std::string> home;          // HOME
};

// Read from the running program's environment and its user-dirs.dirs
// (XDG_CONFIG_HOME, else ~/.config).
UserFolderSources ProcessUserFolderSources(std::string_view variable);

// A folder and the name the user knows it by, so that a message can say
// where a file went: the folder's own name ("Pictures", "Bilder"), "the home
// folder" or "the current folder".
struct KnownFolder {
  std::filesystem::path path;
  std::string name;
};

// The variable from the environment, else its line of user-dirs.dirs (a
// folder that begins with $HOME, or an absolute one), else the home folder
// (else the current folder).
KnownFolder UserFolder(std::string_view variable, const UserFolderSources& sources);

}  // namespace quorix::platform
