/*
 * Runs the whole program on laboratories whose data files are missing, cut short or unreadable,
 * and checks what the user is told and how the run ends. Each case builds a fresh headless
 * platform and hands a new Lab its own set of data files. It then attaches the screen and queues
 * its input before RunProgram, since that call returns only when the program has ended. The
 * refusal is read back from the console rows, the text output and the exit code.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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

namespace quorix {
namespace {

// Gives an empty string, not an error, for a file that cannot be opened, so a test that needs the
// content has to check for it. Binary mode keeps the bytes as they are on disk.
std::string DataFile(const char* name) {
  std::ifstream in(std::string(QUORIX_SOURCE_DIR "/data/") + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(StartFailure, AMissingOrDamagedDataFileEndsTheStartWithItsMessage) {
  const std::string picture = DataFile("virus.pic");
  const std::string list = DataFile("virlist.txt");
  // Without the picture's bytes the damaged picture would be cut from nothing, and the case
  // without a virus list could not get past the picture.
  ASSERT_FALSE(picture.empty());
  const struct {
    const char* what;
    // What the laboratory can find; a file left out here is the missing one.
    std::vector<std::pair<const char*, std::string>> files;
    std::string message;
  } cases[] = {
      {"no picture", {{"virlist.txt", list}}, "File not found: virus.pic"},
      {"a short picture",
       {{"virus.pic", picture.substr(0, 100)}, {"virlist.txt", list}},
       "Picture file damaged: virus.pic"},
      {"no virus list", {{"virus.pic", picture}}, "File not found: virlist.txt"},
  };
  for (const auto& c : cases) {
    auto files = std::make_unique<platform::InMemoryDataFiles>();
    for (const auto& [name, bytes] : c.files) files->Set(name, bytes);
    platform::HeadlessPlatform platform;
    Lab lab(platform, {}, std::move(files));
    platform.AttachScreen(&lab.screen);
    testing::RecordingTranscript sink;
    lab.toolkit.transcript = &sink;
    // The x ahead of Enter must not end the wait. If Enter did not end it either, the queue would
    // run dry and the platform would close, which the CloseRequested check below would show.
    platform.PushKey('x');
    platform.PushKey(platform::key::kEnter);
    shell::Shell shell(lab);
    EXPECT_EQ(shell::RunProgram(shell), 0) << c.what;
    EXPECT_EQ(sink.rows, (std::vector<std::string>{c.message, "Hit return ..."})) << c.what;
    EXPECT_FALSE(platform.CloseRequested()) << c.what << ": it ended on Enter";
  }
}

// The window handles a refused start as any other case (exit code 0); a
// scripted run, which checks the laboratory, counts it as a failure.
TEST(StartFailure, OnlyARunThatCountsARefusedStartAsFailedEndsWithTheCodeOfAnUnreadableFile) {
  const struct {
    const char* what;
    bool listReadable;
    shell::RefusedStart refused;
    int code;
  } cases[] = {
      {"refused, in the window", false, shell::RefusedStart::Handled, 0},
      {"refused, in a scripted run", false, shell::RefusedStart::Failed, 2},
      {"a start that went well, in a scripted run", true, shell::RefusedStart::Failed, 0},
  };
  for (const auto& c : cases) {
    auto files = std::make_unique<platform::InMemoryDataFiles>();
    // These three are there in every case, so the virus list alone decides whether the start is
    // refused.
    for (const char* name : {"virus.pic", "qrixhelp.DOC", "qrixinfo.DOC"}) files->Set(name, DataFile(name));
    if (c.listReadable) {
      files->Set("virlist.txt", DataFile("virlist.txt"));
    } else {
      files->SetUnreadable("virlist.txt", "Is a directory");
    }
    platform::HeadlessPlatform platform;
    Lab lab(platform, {}, std::move(files));
    platform.AttachScreen(&lab.screen);
    platform.PushKey(platform::key::kEnter);
    // Ends the run of the third case, whose start succeeds and goes on to the prompt.
    platform.RequestClose();
    shell::Shell shell(lab);
    platform::TextCollector textScreen;
    EXPECT_EQ(shell::RunProgram(shell, textScreen, c.refused), c.code) << c.what;
    // Text is expected exactly when the list is unreadable, whichever way the refusal is counted.
    EXPECT_EQ(textScreen.text().empty(), c.listReadable) << c.what << ": " << textScreen.text();
  }
}

TEST(StartFailure, AMissingFileNamesEveryPlaceItWasLookedForAndADamagedOneDoesNot) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("quorix_start_" + std::to_string(getpid()));
  fs::create_directories(folder);
  const std::string picture = DataFile("virus.pic");
  const struct {
    const char* what;
    std::string pictureBytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"no virus list",
       picture,
       {"File not found: virlist.txt", "Looked for it in:", "  QUORIX_DATA: (not set)",
        "  installed data: " + folder.string()}},
      {"a damaged picture", picture.substr(0, 10), {"Picture file damaged: virus.pic"}},
  };
  for (const auto& c : cases) {
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before the
    // Lab looks for them. Opening truncates: the second case leaves 10 bytes, not the first case's
    // picture with a new beginning.
    std::ofstream(folder / "virus.pic", std::ios::binary) << c.pictureBytes;
    platform::HeadlessPlatform platform;
    // virlist.txt is not in the folder in either case. The second expects the picture's message
    // alone, so the picture has to be refused before the list is looked for.
    Lab lab(platform, {},
            std::make_unique<platform::SearchedDataFiles>(
                std::vector<platform::DataPlace>{{"QUORIX_DATA", "", ""}, {"installed data", folder, ""}}));
    platform.AttachScreen(&lab.screen);
    testing::RecordingTranscript sink;
    lab.toolkit.transcript = &sink;
    platform.PushKey(platform::key::kEnter);
    platform::TextCollector textScreen;
    shell::Shell shell(lab);
    EXPECT_EQ(shell::RunProgram(shell, textScreen), 0) << c.what;
    std::vector<std::string> rows = c.lines;
    // The console gets the prompt after the message; the text output compared below must not
    // contain it.
    rows.push_back("Hit return ...");
    EXPECT_EQ(sink.rows, rows) << c.what;
    std::string standardError;
    for (const std::string& line : c.lines) standardError += line + '\n';
    EXPECT_EQ(textScreen.text(), standardError) << c.what;
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace quorix
