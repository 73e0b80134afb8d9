/*
 * Checks the two sources of data files, one reading the current directory and one holding what a
 * test put into memory. Both tell apart a file with contents, one that is missing and one that is
 * there but cannot be read, the last with a reason.
 */
#include "platform/data_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace quorix::platform {
namespace {

// A fresh folder as the current directory for the length of a test.
struct InTemporaryFolder {
  // The process number in the name keeps test programs running side by side out of each other's
  // folder.
  InTemporaryFolder()
      : dir(std::filesystem::temp_directory_path() / ("quorix_data_" + std::to_string(getpid()))),
        previous(std::filesystem::current_path()) {
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
  }
  ~InTemporaryFolder() {
    // Leaves the folder before removing it, so the process does not stand in a deleted directory.
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
  std::filesystem::path previous;
};

TEST(DataFiles, DirectoryFilesAreReadWholeByBareNameFromTheCurrentDirectory) {
  InTemporaryFolder folder;
  {
    std::ofstream out("list.txt", std::ios::binary);
    // The length is given because the text holds a zero byte, at which a plain literal would end:
    // a, CR, LF, b, zero and c make 6.
    out << std::string("a\r\nb\0c", 6);
  }
  DirectoryDataFiles files;
  EXPECT_EQ(files.Read("list.txt"), DataFile::Contents(std::string("a\r\nb\0c", 6)));
  EXPECT_EQ(files.Read("missing.txt"), DataFile::Missing());
}

TEST(DataFiles, AFolderInPlaceOfAFileIsThereButCannotBeReadAndSaysWhy) {
  InTemporaryFolder folder;
  std::filesystem::create_directory("virlist.txt");
  DirectoryDataFiles files;
  const DataFile file = files.Read("virlist.txt");
  EXPECT_EQ(file.status, DataFile::Status::Unreadable);
  EXPECT_EQ(file.reason, "Is a directory");
  EXPECT_EQ(CannotBeRead("virlist.txt", file.reason), "virlist.txt cannot be read: Is a directory");
}

TEST(DataFiles, InMemoryFilesAreWhatTheTestGaveAndNothingElse) {
  InMemoryDataFiles files;
  files.Set("virlist.txt", "");
  EXPECT_EQ(files.Read("virlist.txt"), DataFile::Contents(""));
  // Names must match in upper and lower case.
  EXPECT_EQ(files.Read("VIRLIST.TXT"), DataFile::Missing());
  files.SetUnreadable("virlist.txt", "Permission denied");
  EXPECT_EQ(files.Read("virlist.txt"), DataFile::Unreadable("Permission denied"));
  files.Remove("virlist.txt");
  EXPECT_EQ(files.Read("virlist.txt"), DataFile::Missing());
}

}  // namespace
}  // namespace quorix::platform
