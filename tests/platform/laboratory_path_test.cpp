/*
 * Checks how a laboratory gets its name from a path and how its file is read. The names are worked
 * out on the string alone, so those paths need not exist. Reading uses a real temporary folder and
 * gives either a file with name and text or an error that begins with the file's name.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/laboratory_folder.h"
#include "platform/laboratory_name.h"

namespace quorix::platform {
namespace {

namespace fs = std::filesystem;

// A laboratory's name comes from its file's name alone, as the path library
// would take the file's name and stem.
TEST(LaboratoryPath, TheNameIsTheFilesWithoutQlabElseWithoutItsLastExtension) {
  struct Case {
    const char* path;
    const char* fileName;
    const char* name;
  };
  // Only the last extension goes, so x.tar.gz becomes x.tar. A dot at the very start begins no
  // extension, which is why .hidden and .qlab stay whole.
  const Case cases[] = {
      {"lessons/class.qlab", "class.qlab", "class"},
      {"/tmp/CLASS.QLAB", "CLASS.QLAB", "CLASS"},
      {"old.txt", "old.txt", "old"},
      {"a/b/x.tar.gz", "x.tar.gz", "x.tar"},
      {"a/.hidden", ".hidden", ".hidden"},
      {"plain", "plain", "plain"},
      {"a/..", "..", ".."},
      {"a/.", ".", "."},
      {"dot.", "dot.", "dot"},
      {"lessons/", "", ""},
      {".qlab", ".qlab", ".qlab"},
      {"a//b.qlab", "b.qlab", "b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(FileNameOf(c.path), c.fileName);
    EXPECT_EQ(LaboratoryNameOfPath(c.path), c.name);
    const fs::path path(c.path);
    EXPECT_EQ(LaboratoryNameOfPath(c.path),
              LaboratoryNameOfFile(path.filename().string()).value_or(path.stem().string()));
  }
}

TEST(LaboratoryPath, AFileIsReadAFolderOrANothingIsRefusedWithItsName) {
  const fs::path dir = fs::temp_directory_path() / ("quorix_lab_path_" + std::to_string(getpid()));
  fs::remove_all(dir);
  // A folder with the right extension shows that the name alone does not make it a laboratory.
  fs::create_directories(dir / "box.qlab");
  // The stream is a temporary and closes at the end of this statement, so the text is on disk
  // before it is read.
  std::ofstream(dir / "Class.QLAB", std::ios::binary) << "QUORIX LABORATORY 1\n";

  const LaboratoryRead read = ReadLaboratoryPath((dir / "Class.QLAB").string());
  ASSERT_TRUE(read.file) << read.error;
  EXPECT_EQ(read.file->name, "Class");
  EXPECT_EQ(read.file->text, "QUORIX LABORATORY 1\n");

  EXPECT_EQ(ReadLaboratoryPath((dir / "box.qlab").string()).error, "box.qlab is a folder");
  EXPECT_EQ(ReadLaboratoryPath((dir / "gone.qlab").string()).error,
            "gone.qlab cannot be read: No such file or directory");
  EXPECT_FALSE(ReadLaboratoryPath((dir / "gone.qlab").string()).file);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace quorix::platform
