#include "platform/screenshot.h"

#include <cstdio>
#include <system_error>

#include "platform/png_writer.h"
#include "platform/user_dirs.h"

namespace quorix::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPicturesKey = "XDG_PICTURES_DIR";

}  // namespace

std::string ScreenshotName(const HostDateTime& when) {
  char name[64];
  std::snprintf(name, sizeof name, "quorix-%04d%02d%02d-%02d%02d%02d.png", when.year, when.month, when.day,
                when.hour, when.minute, when.second);
  return name;
}

PicturesFolderSources ProcessPicturesFolderSources() {
  const UserFolderSources sources = ProcessUserFolderSources(kPicturesKey.data());
  return PicturesFolderSources{sources.variable, sources.userDirsFile, sources.home};
}

fs::path PicturesFolder(const PicturesFolderSources& sources) {
  return UserFolder(UserFolderSources{sources.picturesVariable, sources.userDirsFile, sources.home},
                    kPicturesKey);
}

std::string SaveScreenshot(const Framebuffer& screen, const fs::path& folder, const HostDateTime& when) {
  const std::string name = ScreenshotName(when);
  const fs::path path = folder / name;
  std::error_code ignored;
  const bool existed = fs::exists(path, ignored);
  std::string error;
  if (SavePng(screen, path.string(), &error)) return "Screenshot saved: " + name;
  if (!existed) fs::remove(path, ignored);
  return "Screenshot not saved: " + error;
}

}  // namespace quorix::platform
