// A shipped lesson found by its name in the lessons folders of the data
// search order, the first folder winning, and listed with its title.
#include "app/lesson/shipped_lessons.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/data_files.h"

namespace quorix::lesson {
namespace {

namespace fs = std::filesystem;

// Both folders hold a boot_virus.qs with different titles, so a result shows which folder won;
// notes.txt is there to be left out of the list.
class LessonFolders : public ::testing::Test {
 protected:
  LessonFolders() : root_(fs::temp_directory_path() / ("quorix_lessons_" + std::to_string(getpid()))) {
    // The process id keeps parallel runs apart. Ids are reused, so leftovers of a run that died
    // before its destructor are cleared before the first file is written.
    fs::remove_all(root_);
    Write("own/lessons/boot_virus.qs", "@title My own boot virus\n");
    Write("installed/lessons/boot_virus.qs", "@title A boot virus: Stoned\n");
    Write("installed/lessons/stealth.qs", "@title Stealth\n");
    Write("installed/lessons/notes.txt", "not a lesson\n");
  }
  ~LessonFolders() override { fs::remove_all(root_); }
  void Write(const std::string& name, const std::string& text) {
    // An ofstream creates no folders, so the parents come first. The temporary stream on the next
    // line closes at the end of its statement, so the text is on disk when Write returns.
    fs::create_directories((root_ / name).parent_path());
    std::ofstream(root_ / name) << text;
  }
  // QUORIX_DATA names the teacher's own folder, then the installed data.
  platform::SearchedDataFiles Places() const {
    return platform::SearchedDataFiles(
        {{"QUORIX_DATA", root_ / "own", ""}, {"installed data", root_ / "installed", ""}});
  }
  fs::path root_;
};

TEST_F(LessonFolders, ANameIsLookedForInEachLessonsFolderInOrderAndAFileIsItself) {
  const platform::SearchedDataFiles places = Places();
  EXPECT_EQ(ChooseLesson("boot_virus", places).file, root_ / "own/lessons/boot_virus.qs");
  // A name that already ends in .qs is not given a second extension.
  EXPECT_EQ(ChooseLesson("stealth.qs", places).file, root_ / "installed/lessons/stealth.qs");
  const std::string path = (root_ / "installed/lessons/stealth.qs").string();
  EXPECT_EQ(ChooseLesson(path, places).file, fs::path(path));
  EXPECT_EQ(ChooseLesson("lessons/x.qs", places).file, fs::path("lessons/x.qs"))
      << "a path is the file asked for, there or not: reading it says what is wrong";
  const LessonChoice missing = ChooseLesson("trojan", places);
  EXPECT_FALSE(missing.file.has_value());
  EXPECT_EQ(missing.error,
            "no lesson trojan: no such file here, and no lessons folder holds trojan.qs (QUORIX_DATA: " +
                (root_ / "own/lessons").string() + "; installed data: " +
                (root_ / "installed/lessons").string() + "); quorix --lessons lists them");
}

TEST_F(LessonFolders, TheListHasEachNameOnceWithTheTitleOfTheFirstFolder) {
  const std::vector<ShippedLesson> lessons = ShippedLessons(Places());
  // Three .qs files give two entries, because boot_virus is in both folders. This is an ASSERT
  // since the lines below index the vector.
  ASSERT_EQ(lessons.size(), 2u);
  EXPECT_EQ(lessons[0].name, "boot_virus");
  EXPECT_EQ(lessons[0].title, "My own boot virus");
  EXPECT_EQ(lessons[1].name, "stealth");
  EXPECT_EQ(lessons[1].title, "Stealth");
}

}  // namespace
}  // namespace quorix::lesson
