#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/platform.h"

namespace quorix::platform {

class Framebuffer;

// How long the window's title tells what became of a screenshot.
inline constexpr int kScreenshotTitleMs = 3000;

// quorix-YYYYMMDD-HHMMSS.png for a screenshot taken at `when`.
std::string ScreenshotName(const HostDateTime& when);

// What decides the pictures folder, as the desktop's conventions have it.
struct PicturesFolderSources {
  std::optional<std::string> picturesVariable;  // XDG_PICTURES_DIR
  std::optional<std::string> userDirsFile;      // the contents of user-dirs.dirs, if there is one
  std::optional<std::string> home;              // HOME
};

// Read from the running program's environment and its user-dirs.dirs
// (XDG_CONFIG_HOME, else ~/.config).
PicturesFolderSources ProcessPicturesFolderSources();

// A folder and the name the user knows it by, so that a message can say
// where a file went: the folder's own name ("Pictures", "Bilder"), "the home
// folder" or "the current folder".
struct KnownFolder {
  std::filesystem::path path;
  std::string name;
};

// XDG_PICTURES_DIR from the environment, else from user-dirs.dirs, else the
// home folder (else the current folder).
KnownFolder PicturesFolder(const PicturesFolderSources& sources);

// Saves page 0 of the screen (its palette exactly) as ScreenshotName(when)
// in the folder, and returns the title the window shows: "Screenshot saved
// in Pictures: NAME", or "Screenshot not saved: " and why. A failed save
// leaves nothing behind.
std::string SaveScreenshot(const Framebuffer& screen, const KnownFolder& folder, const HostDateTime& when);

}  // namespace quorix::platform
