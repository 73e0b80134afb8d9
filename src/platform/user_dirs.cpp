/*
 * Finds one of the user's folders in two stages. ProcessUserFolderSources gathers the environment
 * and the text of user-dirs.dirs; UserFolder then takes the first source that yields a path, with
 * UserDirsEntry parsing the text. The second stage reads neither environment nor disk, so it works
 * on whatever sources it is handed.
 */
#include "platform/user_dirs.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace quorix::platform {
namespace {

namespace fs = std::filesystem;

// A variable set to nothing counts as unset, so the next source gets its turn.
std::optional<std::string> Environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

}  // namespace

std::optional<std::string> UserDirsEntry(const std::string& userDirs, std::string_view name,
                                         const std::optional<std::string>& home) {
  std::istringstream lines(userDirs);
  const std::string key = std::string(name) + "=\"";
  for (std::string line; std::getline(lines, line);) {
    // The key must open the line, so a commented-out entry does not match.
    if (line.rfind(key, 0) != 0) continue;
    const std::size_t end = line.find('"', key.size());
    if (end == std::string::npos) return std::nullopt;
    std::string value = line.substr(key.size(), end - key.size());
    if (value.rfind("$HOME", 0) == 0) {
      if (!home) return std::nullopt;
      // With home "/home/user", "$HOME/Pictures" loses its first five characters and becomes
      // "/home/user/Pictures".
      value = *home + value.substr(5);
    }
    // A relative path is refused, and UserFolder falls back to the home folder.
    if (value.empty() || value[0] != '/') return std::nullopt;
    return value;
  }
  return std::nullopt;
}

UserFolderSources ProcessUserFolderSources(const char* key) {
  UserFolderSources sources;
  sources.variable = Environment(key);
  sources.home = Environment("HOME");
  fs::path config;
  if (const auto configHome = Environment("XDG_CONFIG_HOME")) {
    config = *configHome;
  } else if (sources.home) {
    config = fs::path(*sources.home) / ".config";
  }
  if (!config.empty()) {
    std::ifstream in(config / "user-dirs.dirs");
    if (in)
      sources.userDirsFile =
          std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return sources;
}

fs::path UserFolder(const UserFolderSources& sources, std::string_view key) {
  if (sources.variable) return *sources.variable;
  if (sources.userDirsFile) {
    if (const auto line = UserDirsEntry(*sources.userDirsFile, key, sources.home)) return *line;
  }
  if (sources.home) return *sources.home;
  return ".";
}

}  // namespace quorix::platform
