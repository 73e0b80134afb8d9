// Where the data files are looked for, and in which order.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/data_files.h"

namespace quorix::platform {
namespace {

namespace fs = std::filesystem;

// Each row sets the variable and the program's path and gives the full order expected; the other
// search fields are the same for all rows.
TEST(DataSearch, TheOrderIsTheVariableTheCurrentFolderTheInstallAndInTheBuildTheSourceTree) {
  // A place is a label, a folder and a file the folder must hold to count; an empty third field
  // sets no such condition.
  const DataPlace variable{"QUORIX_DATA", "/lessons", ""};
  // An unset variable keeps its position with an empty folder instead of dropping out, which lets
  // the list of places looked in say that it is not set.
  const DataPlace unset{"QUORIX_DATA", "", ""};
  const DataPlace current{"current folder", "/home/t", "virlist.txt"};
  const DataPlace installed{"installed data", "/opt/q/share/quorix", ""};
  const DataPlace source{"source tree", "/src/q/data", ""};
  const struct {
    const char* what;
    std::optional<fs::path> variable;
    fs::path executable;
    std::vector<DataPlace> order;
  } cases[] = {
      {"installed, variable set", "/lessons", "/opt/q/bin/quorix", {variable, current, installed}},
      {"installed, no variable", std::nullopt, "/opt/q/bin/quorix", {unset, current, installed}},
      {"run from the build folder",
       std::nullopt,
       "/src/q/build/debug/src/quorix",
       {unset, current, {"installed data", "/src/q/build/debug/share/quorix", ""}, source}},
      {"a folder that only begins like the build folder",
       std::nullopt,
       "/src/q/build/debugger/quorix",
       {unset, current, {"installed data", "/src/q/build/share/quorix", ""}}},
      {"the system does not say where the program is", std::nullopt, "", {unset, current}},
  };
  for (const auto& c : cases) {
    DataSearch search;
    search.dataVariable = c.variable;
    search.currentFolder = "/home/t";
    search.executable = c.executable;
    // The path is taken from the program's folder: /opt/q/bin with ../share/quorix gives
    // /opt/q/share/quorix. With no known program path there is nothing to start from, and the
    // installed place is left out.
    search.installedFromExecutable = "../share/quorix";
    // The source tree is added only for a program inside this folder, compared by whole path
    // parts: /src/q/build/debugger starts with the same letters but is a different folder.
    search.buildFolder = "/src/q/build/debug";
    search.sourceData = "/src/q/data";
    EXPECT_EQ(DataSearchOrder(search), c.order) << c.what;
  }
}

// Three folders on disk, each with the files a row gives it.
class DataFolders : public ::testing::Test {
 protected:
  DataFolders() : root_(fs::temp_directory_path() / ("quorix_search_" + std::to_string(getpid()))) {
    fs::remove_all(root_);
    // All three folders exist from the start, even when a test puts nothing in them, so a place is
    // passed over for what it lacks and not because its folder is absent.
    for (const char* name : {"variable", "current", "installed"}) fs::create_directories(root_ / name);
  }
  ~DataFolders() override { fs::remove_all(root_); }

  void Put(const char* folder, const char* name, const std::string& contents) {
    std::ofstream(root_ / folder / name, std::ios::binary) << contents;
  }
  std::vector<DataPlace> Places(bool variableSet) const {
    // Without the variable the path is empty, but the entry stays, as in the real search order.
    return {{"QUORIX_DATA", variableSet ? root_ / "variable" : fs::path(), ""},
            {"current folder", root_ / "current", "virlist.txt"},
            {"installed data", root_ / "installed", ""}};
  }
  fs::path root_;
};

TEST_F(DataFolders, EachFileComesFromTheFirstPlaceThatHoldsIt) {
  Put("installed", "virlist.txt", "installed list");
  Put("installed", "virus.pic", "installed picture");
  Put("installed", "qrixhelp.DOC", "installed help");
  // The current folder has a picture but no list of its own: it does not count.
  Put("current", "virus.pic", "current picture");
  // A new object is built after each change to the folders, so the result does not depend on
  // whether places are examined at construction or at the read.
  SearchedDataFiles withoutList(Places(false));
  EXPECT_EQ(withoutList.Read("virus.pic"), DataFile::Contents("installed picture"));
  // Find gives the folder of the winning place, not the path of the file.
  EXPECT_EQ(withoutList.Find("virus.pic"), root_ / "installed");

  // With a list of its own it wins, for the list and for what else it holds.
  Put("current", "virlist.txt", "teacher's list");
  SearchedDataFiles withList(Places(false));
  EXPECT_EQ(withList.Read("virlist.txt"), DataFile::Contents("teacher's list"));
  EXPECT_EQ(withList.Read("virus.pic"), DataFile::Contents("current picture"));
  // The choice is made per file: the current folder counts now but has no help file, so the search
  // goes on to the installed data.
  EXPECT_EQ(withList.Read("qrixhelp.DOC"), DataFile::Contents("installed help"));

  // QUORIX_DATA comes before both.
  Put("variable", "virlist.txt", "variable list");
  SearchedDataFiles withVariable(Places(true));
  EXPECT_EQ(withVariable.Read("virlist.txt"), DataFile::Contents("variable list"));
  // The variable's folder wins for the list but holds no picture, so the next place that counts
  // supplies it.
  EXPECT_EQ(withVariable.Read("virus.pic"), DataFile::Contents("current picture"));

  EXPECT_EQ(withVariable.Read("qrixinfo.DOC"), DataFile::Missing());
  EXPECT_EQ(withVariable.Find("qrixinfo.DOC"), std::nullopt);
}

// A file that is there but cannot be read is the one found: the user hears
// why, instead of another place's copy being read behind their back.
TEST_F(DataFolders, WhateverStandsInPlaceOfAFileIsFoundAndSaysWhyItCannotBeRead) {
  struct Case {
    const char* what;
    void (*make)(const fs::path& path);
    const char* reason;
  };
  // A relative link target is resolved in the link's own folder, so a link to its own file name
  // loops, and "gone" leads nowhere. The reasons are the system's own error texts.
  const Case cases[] = {
      {"a folder", [](const fs::path& path) { fs::create_directory(path); }, "Is a directory"},
      {"a link to itself", [](const fs::path& path) { fs::create_symlink(path.filename(), path); },
       "Too many levels of symbolic links"},
      {"a link to nothing", [](const fs::path& path) { fs::create_symlink("gone", path); },
       "No such file or directory"},
  };
  Put("installed", "virlist.txt", "installed list");
  Put("installed", "qrixhelp.DOC", "installed help");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* name : {"virlist.txt", "qrixhelp.DOC"}) {
      // This clears what the previous row made. fs::remove deletes a link itself and not its
      // target, takes an empty folder too, and does nothing in the first round, when the name is
      // still free.
      fs::remove(root_ / "current" / name);
      c.make(root_ / "current" / name);
    }
    SearchedDataFiles files(Places(false));
    // The list decides whether the current folder counts, so even a dangling link must be seen as
    // an entry. A lookup that followed links would skip to the installed copy.
    EXPECT_EQ(files.Find("virlist.txt"), root_ / "current");
    // For the dangling link the reason is "No such file or directory", yet the result must be
    // Unreadable and not Missing, because something stands under that name.
    EXPECT_EQ(files.Read("virlist.txt"), DataFile::Unreadable(c.reason));
    EXPECT_EQ(files.Read("qrixhelp.DOC"), DataFile::Unreadable(c.reason));
  }
}

TEST_F(DataFolders, TheNotFoundLinesNameEveryPlaceInTheOrderLooked) {
  SearchedDataFiles files(Places(false));
  EXPECT_EQ(files.Read("virlist.txt"), DataFile::Missing());
  // The current folder is listed although it lacks its virlist.txt and so did not count: the lines
  // tell where was looked, not which places qualified.
  EXPECT_EQ(files.PlacesLooked(), (std::vector<std::string>{
                                      "QUORIX_DATA: (not set)",
                                      "current folder: " + (root_ / "current").string(),
                                      "installed data: " + (root_ / "installed").string(),
                                  }));
}

TEST(DataSearch, TheRunningProgramLooksInItsBuildFolderAndTheVariable) {
  ::setenv("QUORIX_DATA", "/nowhere/quorix", 1);
  // The environment is read during this call. The variable is removed right after it, so later
  // tests do not inherit it and the last check below sees it unset.
  const DataSearch search = ProcessDataSearch();
  ::unsetenv("QUORIX_DATA");
  EXPECT_EQ(search.dataVariable, fs::path("/nowhere/quorix"));
  EXPECT_EQ(search.currentFolder, fs::current_path());
  // This ties the test to the name of its own binary; renaming that target means changing this
  // line.
  EXPECT_EQ(search.executable.filename(), "platform_tests");
  EXPECT_EQ(search.installedFromExecutable, fs::path("../share/quorix"));
  // This test runs from the build folder, so the source tree's data/ is the last place.
  const std::vector<DataPlace> order = DataSearchOrder(search);
  // Calling back() on an empty vector is undefined, so the test has to stop here if there are no
  // places.
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(order.back().label, "source tree");
  EXPECT_TRUE(fs::exists(order.back().folder / "virlist.txt")) << order.back().folder;
  EXPECT_EQ(ProcessDataSearch().dataVariable, std::nullopt) << "an unset variable is no place";
}

}  // namespace
}  // namespace quorix::platform
