#include "platform/data_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace quorix::platform {
namespace {

TEST(DataFiles, DirectoryFilesAreReadWholeByBareNameFromTheCurrentDirectory) {
  const auto dir = std::filesystem::temp_directory_path() / ("quorix_data_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  {
    std::ofstream out("list.txt", std::ios::binary);
    out << std::string("a\r\nb\0c", 6);
  }
  DirectoryDataFiles files;
  EXPECT_EQ(files.Read("list.txt"), std::string("a\r\nb\0c", 6));
  EXPECT_EQ(files.Read("missing.txt"), std::nullopt);
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(dir);
}

TEST(DataFiles, InMemoryFilesAreWhatTheTestGaveAndNothingElse) {
  InMemoryDataFiles files;
  files.Set("virlist.txt", "");
  EXPECT_EQ(files.Read("virlist.txt"), std::string());
  EXPECT_EQ(files.Read("VIRLIST.TXT"), std::nullopt);
  files.Remove("virlist.txt");
  EXPECT_EQ(files.Read("virlist.txt"), std::nullopt);
}

}  // namespace
}  // namespace quorix::platform
