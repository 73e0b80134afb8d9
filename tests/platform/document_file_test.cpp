/*
 * Saves small texts through SaveDocumentFile into a temporary folder and checks both the bytes on
 * disk and the result handed back. The fixture empties and remakes the folder for each test, so a
 * test may count what lies in it. In the result, place holds the folder's shown name after a
 * success and the system's reason after a failure.
 */
#include "platform/document_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace quorix::platform {
namespace {

namespace fs = std::filesystem;

class DocumentFolder : public ::testing::Test {
 protected:
  DocumentFolder() : folder_(fs::temp_directory_path() / ("quorix_documents_" + std::to_string(getpid()))) {
    // Clears what an earlier run with the same process id may have left, which would upset the
    // count of files.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~DocumentFolder() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_F(DocumentFolder, ADocumentIsWrittenAsItsTextUnderItsName) {
  const SavedDocument saved =
      SaveDocumentFile({folder_, "Dokumente"}, "result.txt", "Score: 2 of 2\n\xC3\xA4\n");
  EXPECT_TRUE(saved.saved);
  EXPECT_EQ(saved.place, "Dokumente") << "the folder as the user knows it";
  std::ifstream in(folder_ / "result.txt", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
            "Score: 2 of 2\n\xC3\xA4\n");
}

TEST_F(DocumentFolder, AFailedSaveSaysWhyAndLeavesNoFile) {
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
    const SavedDocument saved = SaveDocumentFile({c.folder, "Documents"}, "result.txt", "text");
    EXPECT_FALSE(saved.saved) << c.what;
    EXPECT_EQ(saved.place, c.reason) << c.what;
  }
  // A half-written result.txt would raise the count to 2.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1) << "only a-file";
}

}  // namespace
}  // namespace quorix::platform
