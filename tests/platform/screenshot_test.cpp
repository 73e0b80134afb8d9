/*
 * Checks a screenshot from its name to the file on disk: the name made from a date, the choice of
 * the pictures folder, and the save with the title it returns. The first two tests work on plain
 * values and touch no disk. The ScreenshotFolder fixture gives the other two an empty temporary
 * folder, a fixed date and a screen with a known pattern, and they judge the save both by its
 * title and by the files it leaves.
 */
#include "platform/screenshot.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/framebuffer.h"
#include "platform/png_writer.h"

namespace quorix::platform {
namespace {

namespace fs = std::filesystem;

// An unreadable file gives an empty string, not an error, so a comparison of two results says
// nothing unless the files are known to exist.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Screenshot, TheNameIsTheDateAndTimeWithLeadingZeros) {
  HostDateTime when;
  // Each field but the year has one digit, so a lost leading zero in any of them changes the name;
  // the second date fills both digits everywhere.
  when.year = 2026, when.month = 3, when.day = 7, when.hour = 5, when.minute = 4, when.second = 9;
  EXPECT_EQ(ScreenshotName(when), "quorix-20260307-050409.png");
  when.month = 12, when.day = 31, when.hour = 23, when.minute = 59, when.second = 59;
  EXPECT_EQ(ScreenshotName(when), "quorix-20261231-235959.png");
}

TEST(Screenshot, ThePicturesFolderIsTheVariableThenUserDirsThenHomeNamedAsTheUserKnowsIt) {
  const std::string userDirs =
      "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
      "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  // The three sources stand in order of rank: the variable, the text of user-dirs.dirs, the home
  // folder. A nullopt is a source that is absent, and a line in the text that cannot be used falls
  // through to home just as a missing one does.
  const struct {
    const char* what;
    PicturesFolderSources sources;
    fs::path folder;
    std::string name;
  } cases[] = {
      {"the variable wins", {"/srv/shots", userDirs, "/home/t"}, "/srv/shots", "shots"},
      {"the variable with a slash at its end",
       {"/srv/Pictures/", userDirs, "/home/t"},
       "/srv/Pictures/",
       "Pictures"},
      {"the variable naming the home folder",
       {"/home/t/", userDirs, "/home/t"},
       "/home/t/",
       "the home folder"},
      {"the root folder", {"/", userDirs, "/home/t"}, "/", "/"},
      {"user-dirs.dirs below home", {std::nullopt, userDirs, "/home/t"}, "/home/t/Bilder", "Bilder"},
      {"user-dirs.dirs, an absolute folder",
       {std::nullopt, "XDG_PICTURES_DIR=\"/data/pics\"\n", "/home/t"},
       "/data/pics",
       "pics"},
      {"user-dirs.dirs without the line",
       {std::nullopt, "XDG_MUSIC_DIR=\"$HOME/M\"\n", "/home/t"},
       "/home/t",
       "the home folder"},
      {"a line without its closing quote",
       {std::nullopt, "XDG_PICTURES_DIR=\"$HOME/P\n", "/home/t"},
       "/home/t",
       "the home folder"},
      {"a relative folder is no folder",
       {std::nullopt, "XDG_PICTURES_DIR=\"Pictures\"\n", "/home/t"},
       "/home/t",
       "the home folder"},
      {"no user-dirs.dirs", {std::nullopt, std::nullopt, "/home/t"}, "/home/t", "the home folder"},
      {"nothing at all", {std::nullopt, std::nullopt, std::nullopt}, ".", "the current folder"},
  };
  for (const auto& c : cases) {
    const KnownFolder folder = PicturesFolder(c.sources);
    // Paths compare element by element, so "/srv/Pictures/" differs from "/srv/Pictures": the path
    // must keep its last slash while the name drops it.
    EXPECT_EQ(folder.path, c.folder) << c.what;
    EXPECT_EQ(folder.name, c.name) << c.what;
  }
}

class ScreenshotFolder : public ::testing::Test {
 protected:
  // The process id keeps runs at the same time apart; the folder is emptied first because an id
  // can come round again.
  ScreenshotFolder() : folder_(fs::temp_directory_path() / ("quorix_shots_" + std::to_string(getpid()))) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    when_.year = 2026, when_.month = 12, when_.day = 25, when_.hour = 8, when_.minute = 30, when_.second = 1;
    screen_.palette[3] = 8;
    // Every third of the first 100 pixels, 0 to 99, takes colour 3, whose palette entry was just
    // set, so both pixels and palette matter to the saved picture.
    for (int x = 0; x < 100; ++x) screen_.PageToDraw(0)[static_cast<std::size_t>(x) * 3] = 3;
  }
  ~ScreenshotFolder() override { fs::remove_all(folder_); }

  fs::path folder_;
  HostDateTime when_;
  Framebuffer screen_;
};

TEST_F(ScreenshotFolder, ASavedScreenshotIsTheScreensPngUnderItsNameAndTheTitleSaysWhere) {
  // The title uses the folder's name, "Pictures", while the file goes to its path, folder_.
  EXPECT_EQ(SaveScreenshot(screen_, {folder_, "Pictures"}, when_),
            "Screenshot saved in Pictures: quorix-20261225-083001.png");
  const fs::path saved = folder_ / "quorix-20261225-083001.png";
  // Must stop here if the file is missing, since Bytes would read it as empty.
  ASSERT_TRUE(fs::exists(saved));
  ASSERT_TRUE(SavePng(screen_, (folder_ / "reference.png").string()));
  EXPECT_EQ(Bytes(saved), Bytes(folder_ / "reference.png")) << "the palette PNG of the screen";
}

TEST_F(ScreenshotFolder, AFailedSaveSaysWhyAndLeavesNoFile) {
  // The unnamed stream closes at the end of this statement, so the file is complete before the
  // loop uses it as a folder.
  std::ofstream(folder_ / "a-file") << "not a folder";
  const struct {
    const char* what;
    fs::path folder;
    const char* reason;
  } cases[] = {
      {"a folder that is not there", folder_ / "missing", "No such file or directory"},
      {"a file where the folder should be", folder_ / "a-file", "Not a directory"},
  };
  for (const auto& c : cases) {
    const std::string title = SaveScreenshot(screen_, {c.folder, "Pictures"}, when_);
    // A search with rfind from position 0 can match only at the very start, so the result 0 means
    // that the title begins with these words.
    EXPECT_EQ(title.rfind("Screenshot not saved: ", 0), 0u) << c.what << ": " << title;
    EXPECT_NE(title.find(c.reason), std::string::npos) << c.what << ": " << title;
  }
  // Counts entries of the fixture's folder: a half-written picture, or a "missing" folder made by
  // the save, would bring the count to 2.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1) << "only a-file";
}

}  // namespace
}  // namespace quorix::platform
