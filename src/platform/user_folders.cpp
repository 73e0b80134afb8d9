/*
 * Finds the folder for one kind of the user's files in two steps. ProcessUserFolderSources does
 * all the reading, of the environment and of user-dirs.dirs, into a plain struct. UserFolder then
 * decides from that struct alone, so the same sources give the same answer. Neither step checks
 * that the folder exists.
 */
#include "platform/user_folders.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace quorix::platform {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> Environment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  // A variable set to nothing counts as unset, so the next source gets its turn.
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

// The variable's line of user-dirs.dirs: XDG_PICTURES_DIR="$HOME/Pictures".
std::optional<std::string> UserDirsLine(const std::string& userDirs, std::string_view variable,
                                        const std::optional<std::string>& home) {
  std::istringstream lines(userDirs);
  // The match includes the opening quote and starts at column 0, so commented or indented lines
  // are passed over.
  const std::string key = std::string(variable) + "=\"";
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(key, 0) != 0) continue;
    const std::size_t end = line.find('"', key.size());
    if (end == std::string::npos) return std::nullopt;
    std::string value = line.substr(key.size(), end - key.size());
    if (value.rfind("$HOME", 0) == 0) {
      if (!home) return std::nullopt;
      // With HOME=/home/t, "$HOME/Pictures" loses its first 5 characters and becomes
      // "/home/t/Pictures".
      value = *home + value.substr(5);
    }
    // A relative folder is refused, and UserFolder falls back to the home folder.
    if (value.empty() || value[0] != '/') return std::nullopt;
    return value;
  }
  return std::nullopt;
}

}  // namespace

UserFolderSources ProcessUserFolderSources(std::string_view variable) {
  UserFolderSources sources;
  sources.variable = Environment(std::string(variable));
  sources.home = Environment("HOME");
  fs::path config;
  if (const auto configHome = Environment("XDG_CONFIG_HOME")) {
    config = *configHome;
  } else if (sources.home) {
    config = fs::path(*sources.home) / ".config";
  }
  if (!config.empty()) {
    std::ifstream in(config / "user-dirs.dirs");
    // A file that cannot be opened leaves userDirsFile unset.
    if (in)
      sources.userDirsFile =
          std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return sources;
}

KnownFolder UserFolder(std::string_view variable, const UserFolderSources& sources) {
  std::optional<std::string> chosen = sources.variable;
  if (!chosen && sources.userDirsFile) chosen = UserDirsLine(*sources.userDirsFile, variable, sources.home);
  if (!chosen) chosen = sources.home;
  if (!chosen) return {".", "the current folder"};
  const fs::path path = *chosen;
  // Both with a slash at the end, so that "/home/t/" is "/home/t".
  if (sources.home && (path / "").lexically_normal() == (fs::path(*sources.home) / "").lexically_normal())
    return {path, "the home folder"};
  // "/home/t/Pictures/" is named by its last part too.
  const fs::path last = path.has_filename() ? path.filename() : path.parent_path().filename();
  // "/" has no last part, so it is named by the whole path.
  return {path, last.empty() ? path.string() : last.string()};
}

}  // namespace quorix::platform
