#include "platform/screenshot.h"

#include <cstdio>
#include <system_error>

#include "platform/png_writer.h"

namespace quorix::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPicturesVariable = "XDG_PICTURES_DIR";

}  // namespace

std::string ScreenshotName(const HostDateTime& when) {
  char name[64];
  std::snprintf(name, sizeof name, "quorix-%04d%02d%02d-%02d%02d%02d.png", when.year, when.month, when.day,
                when.hour, when.minute, when.second);
  return name;
}

PicturesFolderSources ProcessPicturesFolderSources() { return ProcessUserFolderSources(kPicturesVariable); }

KnownFolder PicturesFolder(const PicturesFolderSources& sources) {
  return UserFolder(kPicturesVariable, sources);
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
