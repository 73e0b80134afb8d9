// A virus list missing at start-up: the program shows its line and ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lab/lab.h"
#include "platform/data_files.h"
#include "platform/headless/headless_platform.h"
#include "platform/text_output.h"
#include "shell/program.h"
#include "shell/shell.h"
#include "support/recording_transcript.h"
#include "virus/catalogue_reader.h"

namespace quorix {
namespace {

// No virus list beside the shipped picture.
std::unique_ptr<platform::InMemoryDataFiles> FilesWithoutList() {
  auto files = std::make_unique<platform::InMemoryDataFiles>();
  platform::DirectoryDataFiles shipped;
  if (auto picture = shipped.Read("virus.pic"); picture.status == platform::DataFile::Status::Read)
    files->Set("virus.pic", picture.bytes);
  return files;
}

TEST(LabCatalogue, AMissingListIsTheFailureAndTheProgramEndsWithItsLine) {
  platform::HeadlessPlatform platform;
  Lab lab(platform, {}, FilesWithoutList());
  const auto failure = lab.LoadCatalogue();
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->message, "File not found: virlist.txt");

  testing::RecordingTranscript transcript;
  lab.toolkit.transcript = &transcript;
  platform.AttachScreen(&lab.screen);
  platform::TextCollector textScreen;
  shell::Shell shell(lab);
  EXPECT_EQ(shell::RunProgram(shell, textScreen), 0);
  EXPECT_EQ(textScreen.text(), "File not found: virlist.txt\n");
  // The text screen, and no boot.
  EXPECT_EQ(transcript.rows, (std::vector<std::string>{"File not found: virlist.txt", "Hit return ..."}));
}

}  // namespace
}  // namespace quorix
