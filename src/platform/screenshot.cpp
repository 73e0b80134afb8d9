/*
 * Names a screenshot, picks the folder for it and saves it, reporting the outcome as one line of
 * text. ProcessPicturesFolderSources gathers the settings and PicturesFolder decides from them
 * alone, so the choice can be made from any given values. SaveScreenshot then joins folder and
 * name and leaves the writing to SavePng.
 */
#include "platform/screenshot.h"

#include <system_error>

#include "base/aligned_number.h"
#include "platform/png_writer.h"
#include "platform/user_dirs.h"

namespace quorix::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPicturesKey = "XDG_PICTURES_DIR";

}  // namespace

std::string ScreenshotName(const HostDateTime& when) {
  const auto digits = [](int n, int width) { return AlignedNumber(n, width, '0'); };
  return "quorix-" + digits(when.year, 4) + digits(when.month, 2) + digits(when.day, 2) + "-" +
         digits(when.hour, 2) + digits(when.minute, 2) + digits(when.second, 2) + ".png";
}

PicturesFolderSources ProcessPicturesFolderSources() {
  // data() is NUL-terminated here because the view covers a whole string literal.
  const UserFolderSources sources = ProcessUserFolderSources(kPicturesKey.data());
  return PicturesFolderSources{sources.variable, sources.userDirsFile, sources.home};
}

KnownFolder PicturesFolder(const PicturesFolderSources& sources) {
  std::optional<std::string> chosen = sources.picturesVariable;
  if (!chosen && sources.userDirsFile)
    chosen = UserDirsEntry(*sources.userDirsFile, kPicturesKey, sources.home);
  if (!chosen) chosen = sources.home;
  if (!chosen) return {".", "the current folder"};
  const fs::path path = *chosen;
  // Both with a slash at the end, so that "/home/t/" is "/home/t".
  if (sources.home && (path / "").lexically_normal() == (fs::path(*sources.home) / "").lexically_normal())
    return {path, "the home folder"};
  // "/home/t/Pictures/" is named by its last part too.
  const fs::path last = path.has_filename() ? path.filename() : path.parent_path().filename();
  // A path such as "/" has no last part, so it is shown whole.
  return {path, last.empty() ? path.string() : last.string()};
}

std::string SaveScreenshot(const Framebuffer& screen, const KnownFolder& folder, const HostDateTime& when) {
  const std::string name = ScreenshotName(when);
  const fs::path path = folder.path / name;
  std::error_code ignored;
  // Must be asked before SavePng, which creates the file on opening it.
  const bool existed = fs::exists(path, ignored);
  std::string error;
  if (SavePng(screen, path.string(), &error)) return "Screenshot saved in " + folder.name + ": " + name;
  // Only a file this call created is removed; a path that existed before stays, though opening it
  // for writing may already have emptied it.
  if (!existed) fs::remove(path, ignored);
  return "Screenshot not saved: " + error;
}

}  // namespace quorix::platform
