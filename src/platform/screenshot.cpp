#include "platform/screenshot.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "platform/png_writer.h"

namespace quorix::platform {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> Environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

// The XDG_PICTURES_DIR line of user-dirs.dirs: XDG_PICTURES_DIR="$HOME/Pictures"
// (a path that begins with $HOME, or an absolute one).
std::optional<std::string> PicturesLine(const std::string& userDirs, const std::optional<std::string>& home) {
  std::istringstream lines(userDirs);
  const std::string key = "XDG_PICTURES_DIR=\"";
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(key, 0) != 0) continue;
    const std::size_t end = line.find('"', key.size());
    if (end == std::string::npos) return std::nullopt;
    std::string value = line.substr(key.size(), end - key.size());
    if (value.rfind("$HOME", 0) == 0) {
      if (!home) return std::nullopt;
      value = *home + value.substr(5);
    }
    if (value.empty() || value[0] != '/') return std::nullopt;
    return value;
  }
  return std::nullopt;
}

}  // namespace

std::string ScreenshotName(const HostDateTime& when) {
  char name[64];
  std::snprintf(name, sizeof name, "quorix-%04d%02d%02d-%02d%02d%02d.png", when.year, when.month, when.day,
                when.hour, when.minute, when.second);
  return name;
}

PicturesFolderSources ProcessPicturesFolderSources() {
  PicturesFolderSources sources;
  sources.picturesVariable = Environment("XDG_PICTURES_DIR");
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

KnownFolder PicturesFolder(const PicturesFolderSources& sources) {
  std::optional<std::string> chosen = sources.picturesVariable;
  if (!chosen && sources.userDirsFile) chosen = PicturesLine(*sources.userDirsFile, sources.home);
  if (!chosen) chosen = sources.home;
  if (!chosen) return {".", "the current folder"};
  const fs::path path = *chosen;
  // Both with a slash at the end, so that "/home/t/" is "/home/t".
  if (sources.home && (path / "").lexically_normal() == (fs::path(*sources.home) / "").lexically_normal())
    return {path, "the home folder"};
  // "/home/t/Pictures/" is named by its last part too.
  const fs::path last = path.has_filename() ? path.filename() : path.parent_path().filename();
  return {path, last.empty() ? path.string() : last.string()};
}

std::string SaveScreenshot(const Framebuffer& screen, const KnownFolder& folder, const HostDateTime& when) {
  const std::string name = ScreenshotName(when);
  const fs::path path = folder.path / name;
  std::error_code ignored;
  const bool existed = fs::exists(path, ignored);
  std::string error;
  if (SavePng(screen, path.string(), &error)) return "Screenshot saved in " + folder.name + ": " + name;
  if (!existed) fs::remove(path, ignored);
  return "Screenshot not saved: " + error;
}

}  // namespace quorix::platform
