// Each data file missing, empty, truncated, with a line of 100,000
// characters, as binary garbage and with numbers out of range: what its
// reader makes of it, and what the program does with it among good files.
// Every outcome is the documented behaviour (data/README.md) or a clear
// message; none may crash, hang or read past the end (the asan-ubsan preset
// runs this too).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "gui/labelled_sprite.h"
#include "gui/picture_file.h"
#include "help/data_file.h"
#include "help/help_pages.h"
#include "help/info_topics.h"
#include "lab/lab.h"
#include "platform/data_files.h"
#include "platform/framebuffer.h"
#include "platform/headless/headless_platform.h"
#include "platform/text_output.h"
#include "shell/desktop.h"
#include "shell/info/help_window_contents.h"
#include "shell/info/info_window_contents.h"
#include "shell/program.h"
#include "shell/shell.h"
#include "shell/window_commands.h"
#include "support/recording_transcript.h"
#include "virus/catalogue_reader.h"

namespace quorix {
namespace {

enum class File { VirusList, HelpFile, InfoFile, Picture };

std::string_view NameOf(File file) {
  switch (file) {
    case File::VirusList:
      return virus::kVirusListName;
    case File::HelpFile:
      return help::kHelpFileName;
    case File::InfoFile:
      return help::kInfoFileName;
    case File::Picture:
      break;
  }
  return "virus.pic";
}

std::string Shipped(File file) {
  std::ifstream in(std::string(QUORIX_SOURCE_DIR "/data/") + std::string(NameOf(file)), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Bytes of every value, line ends and NULs among them, the same each run.
std::string Garbage(std::size_t size) {
  std::string bytes(size, '\0');
  std::uint32_t state = 12345;
  for (char& byte : bytes) {
    state = state * 1103515245u + 12345u;
    byte = static_cast<char>(state >> 23);
  }
  return bytes;
}

// The shipped file with `line` put in after the line that is exactly `after`.
std::string WithLineAfter(File file, std::string_view after, const std::string& line) {
  std::string text = Shipped(file);
  const std::string marker = "\n" + std::string(after) + "\r\n";
  const std::size_t at = text.find(marker);
  if (at == std::string::npos) return text;
  return text.insert(at + marker.size(), line + "\r\n");
}

std::string PictureOfSize(int width, int height) {
  const std::size_t imageBytes =
      4 + 4 * static_cast<std::size_t>((width + 7) / 8) * static_cast<std::size_t>(height) + 2;
  std::string image(imageBytes, '\x0F');
  image[0] = static_cast<char>((width - 1) & 0xFF);
  image[1] = static_cast<char>((width - 1) >> 8);
  image[2] = static_cast<char>((height - 1) & 0xFF);
  image[3] = static_cast<char>((height - 1) >> 8);
  return image + image;
}

std::string PictureWithHeader(int w, int h) {
  std::string bytes = Shipped(File::Picture);
  const std::size_t half = bytes.size() / 2;
  for (const std::size_t at : {std::size_t{0}, half}) {
    bytes[at] = static_cast<char>(w & 0xFF);
    bytes[at + 1] = static_cast<char>(w >> 8);
    bytes[at + 2] = static_cast<char>(h & 0xFF);
    bytes[at + 3] = static_cast<char>(h >> 8);
  }
  return bytes;
}

// The four files as shipped, but the one of the case as the case has it.
std::unique_ptr<platform::InMemoryDataFiles> FilesWith(File file,
                                                       const std::optional<std::string>& contents) {
  auto files = std::make_unique<platform::InMemoryDataFiles>();
  for (const File each : {File::VirusList, File::HelpFile, File::InfoFile, File::Picture})
    files->Set(NameOf(each), Shipped(each));
  if (contents) {
    files->Set(NameOf(file), *contents);
  } else {
    files->Remove(NameOf(file));
  }
  return files;
}

// The four files as shipped, but the one of the case is there and cannot be
// read, as a folder in its place cannot.
std::unique_ptr<platform::InMemoryDataFiles> FilesWithUnreadable(File file, std::string reason) {
  auto files = FilesWith(file, "");
  files->SetUnreadable(NameOf(file), std::move(reason));
  return files;
}

std::string FirstLine(const gui::TextPage* page) {
  return page == nullptr ? "(none)" : "\"" + page->Line(1) + "\"";
}

// What the reader made of the file, in a few words.
std::string ReadSummary(File file, platform::DataFiles& files) {
  switch (file) {
    case File::VirusList: {
      const virus::CatalogueResult result = virus::LoadCatalogue(files);
      if (const auto* failure = std::get_if<virus::CatalogueFailure>(&result))
        return "refused: " + std::string(failure->message);
      const auto& entries = std::get<virus::Catalogue>(result).Entries();
      // A short list shows each size and variant count; a long one their range.
      std::size_t longest = 0;
      int smallest = 32767, largest = -32768, most = 0;
      std::string sizes, variants;
      for (const auto& entry : entries) {
        longest = std::max(longest, entry.name.size());
        smallest = std::min<int>(smallest, entry.sizeIncrease);
        largest = std::max<int>(largest, entry.sizeIncrease);
        most = std::max<int>(most, entry.variants);
        sizes += (sizes.empty() ? "" : ",") + std::to_string(entry.sizeIncrease);
        variants += (variants.empty() ? "" : ",") + std::to_string(entry.variants);
      }
      if (entries.size() > 5) {
        sizes = std::to_string(smallest) + " to " + std::to_string(largest);
        variants = "up to " + std::to_string(most);
      }
      return std::to_string(entries.size()) + " entries, names up to " + std::to_string(longest) +
             ", sizes " + sizes + ", variants " + variants;
    }
    case File::HelpFile: {
      std::unique_ptr<gui::TextPage> page;
      help::LoadHelpPage(files, page, 0, "bildschirmaufbau");
      return "page 1: " + std::to_string(page->lineCount) + " lines, " + FirstLine(page.get());
    }
    case File::InfoFile: {
      gui::TextPageChain pages;
      platform::TextCollector said;
      const int count = help::LoadInfoTopic(files, help::kFeaturesTopic, pages, said);
      std::string text = said.text();
      if (!text.empty()) text.pop_back();
      return std::to_string(count) + " pages, " + FirstLine(pages.First()) +
             (text.empty() ? "" : ", said: " + text);
    }
    case File::Picture: {
      const gui::PictureResult result = gui::LoadPictureFile(files, NameOf(file));
      if (const auto* failure = std::get_if<gui::PictureFailure>(&result))
        return "refused: " + failure->message;
      const auto& picture = std::get<gui::SpritePicture>(result);
      return std::to_string(picture.w + 1) + " x " + std::to_string(picture.h + 1);
    }
  }
  return {};
}

// The whole program on the files: what it shows when it first asks for
// input (at the prompt, or on the text screen of a start that failed); then
// the input ends, which is Quit. At the prompt the Info window is opened on the
// viruses, which reads the information file.
std::string StartSummary(File file, std::unique_ptr<platform::InMemoryDataFiles> files) {
  platform::HeadlessPlatform platform;
  Lab lab(platform, {}, std::move(files));
  platform.AttachScreen(&lab.screen);
  shell::Shell shell(lab);
  testing::RecordingTranscript sink;
  lab.toolkit.transcript = &sink;
  std::string summary;
  platform.SetInputSource([&] {
    if (!summary.empty()) return false;
    if (!sink.rows.empty() && sink.rows.back() == "Hit return ...") {
      summary = "stopped: " + sink.rows.front();
      return false;
    }
    switch (file) {
      case File::VirusList:
        summary = "started, " + std::to_string(lab.catalogue().Size()) + " viruses";
        break;
      case File::HelpFile:
        summary = "started, help page " + std::to_string(shell.help().ShownNumber()) + " " +
                  FirstLine(shell.help().ShownPage());
        break;
      case File::InfoFile:
        shell::InfoMenu(shell, 1);
        summary = "started, info " + std::to_string(shell.info().PageCount()) + " pages " +
                  FirstLine(shell.info().ShownPage());
        break;
      case File::Picture: {
        const auto* picture = shell.desktop().VirusPicture();
        summary = "started, picture " + (picture == nullptr ? std::string("none")
                                                            : std::to_string(picture->W() + 1) + " x " +
                                                                  std::to_string(picture->H() + 1));
        break;
      }
    }
    return false;
  });
  const int code = shell::RunProgram(shell);
  return summary + ", exit " + std::to_string(code);
}

// A missing help or information file ends the program with this.
constexpr std::string_view kRunTimeError = "Runtime error 2";

TEST(BadDataFilesDeathTest, EachFileReadsAsDocumentedOrEndsWithAClearMessage) {
  const std::string longLine(100'000, 'x');
  const std::string list = Shipped(File::VirusList);
  const std::string helpText = Shipped(File::HelpFile);
  const std::string infoText = Shipped(File::InfoFile);
  const std::string picture = Shipped(File::Picture);
  ASSERT_FALSE(list.empty() || helpText.empty() || infoText.empty() || picture.empty());
  const std::string listHead = "Virus list\r\n------\r\n";
  constexpr int kScreenW = platform::Framebuffer::kWidth;
  constexpr int kScreenH = platform::Framebuffer::kHeight;
  const std::string screenSize = std::to_string(kScreenW) + " x " + std::to_string(kScreenH);

  const struct {
    const char* what;
    File file;
    std::optional<std::string> contents;  // none: the file is missing
    std::string read;                     // or kRunTimeError: the reader ends the program
    std::string start;                    // or kRunTimeError
  } cases[] = {
      // The virus list: only a missing file stops the start; any contents are
      // read line by line, field by field, and "UVO" is always added.
      {"virus list missing", File::VirusList, std::nullopt, "refused: File not found: virlist.txt",
       "stopped: File not found: virlist.txt, exit 0"},
      {"virus list empty", File::VirusList, "", "1 entries, names up to 3, sizes -3, variants 0",
       "started, 1 viruses, exit 0"},
      {"virus list cut in the middle of a line", File::VirusList, list.substr(0, list.size() / 2),
       "44 entries, names up to 22, sizes -3 to 4096, variants up to 20", "started, 44 viruses, exit 0"},
      {"virus list with an entry line of 100,000 characters", File::VirusList, listHead + longLine + "\r\n",
       "2 entries, names up to 22, sizes -3,-3, variants 0,0", "started, 2 viruses, exit 0"},
      {"virus list of binary garbage", File::VirusList, listHead + Garbage(4000),
       "4 entries, names up to 22, sizes -3,-3,-3,-3, variants 0,0,0,0", "started, 4 viruses, exit 0"},
      {"virus list with numbers out of range", File::VirusList,
       listHead + "Big(999) [B1] none x . . . x . . . . . 99999 P\r\n" +
           "Top(255) [T] none . . . . x . . . . . 32767 P\r\n" + "Neg [N] none . . . . x . . . . . -5 P\r\n" +
           "Wrap [W] none . . . . x . . . . . 65536 P\r\n",
       "5 entries, names up to 5, sizes -3,-3,32767,-3,-3, variants 231,0,255,0,0",
       "started, 5 viruses, exit 0"},

      // The help file: a missing one ends the program at the first page the
      // start-up shows; any contents give pages of at most 11 lines of 37.
      {"help file missing", File::HelpFile, std::nullopt, std::string(kRunTimeError),
       std::string(kRunTimeError)},
      {"help file empty", File::HelpFile, "", "page 1: 0 lines, \"\"", "started, help page 1 \"\", exit 0"},
      {"help file cut inside page 1", File::HelpFile, helpText.substr(0, helpText.find("\r\n1\r\n") + 30),
       "page 1: 2 lines, \"SCREEN SETUP\"", "started, help page 1 \"SCREEN SETUP\", exit 0"},
      {"help file with a line of 100,000 characters", File::HelpFile,
       WithLineAfter(File::HelpFile, "1", longLine), "page 1: 11 lines, \"" + std::string(37, 'x') + "\"",
       "started, help page 1 \"" + std::string(37, 'x') + "\", exit 0"},
      {"help file of binary garbage", File::HelpFile, Garbage(4000), "page 1: 0 lines, \"\"",
       "started, help page 1 \"\", exit 0"},
      {"help file with page numbers out of range", File::HelpFile,
       "4294967297\nwrapped\n-1\nnegative\n99999999999999999999\nhuge\n01\nzero led\n1\nright\n2\n",
       "page 1: 1 lines, \"right\"", "started, help page 1 \"right\", exit 0"},

      // The information file: not read at start; a missing one ends the
      // program when the Info window first needs it.
      {"information file missing", File::InfoFile, std::nullopt, std::string(kRunTimeError),
       std::string(kRunTimeError)},
      {"information file empty", File::InfoFile, "", "0 pages, (none)",
       "started, info 0 pages (none), exit 0"},
      {"information file cut inside its first topic", File::InfoFile, infoText.substr(0, 200),
       "1 pages, \"WHAT VIRUS FEATURES MEAN\"", "started, info 1 pages \"WHAT VIRUS FEATURES MEAN\", exit 0"},
      {"information file with a line of 100,000 characters", File::InfoFile,
       WithLineAfter(File::InfoFile, "48", longLine), "5 pages, \"" + std::string(37, 'x') + "\"",
       "started, info 5 pages \"" + std::string(37, 'x') + "\", exit 0"},
      {"information file of binary garbage", File::InfoFile, Garbage(4000), "0 pages, (none)",
       "started, info 0 pages (none), exit 0"},
      {"information file with a count beyond any number", File::InfoFile,
       "m_vireneigenschaften\n99999999999\nfirst\n", "1 pages, \"first\", said: Help file is corrupted",
       "started, info 1 pages \"first\", exit 0"},
      {"information file with a count beyond its lines", File::InfoFile,
       "m_vireneigenschaften\n2147483647\nfirst\nsecond\n", "1 pages, \"first\"",
       "started, info 1 pages \"first\", exit 0"},
      {"information file with a negative count", File::InfoFile, "m_vireneigenschaften\n-5\nfirst\n",
       "1 pages, \"first\", said: Help file is corrupted", "started, info 1 pages \"first\", exit 0"},

      // The picture: anything but two images of one size that fits the
      // screen, exactly as long as the file, stops the start.
      {"picture missing", File::Picture, std::nullopt, "refused: File not found: virus.pic",
       "stopped: File not found: virus.pic, exit 0"},
      {"picture empty", File::Picture, "", "refused: Picture file damaged: virus.pic",
       "stopped: Picture file damaged: virus.pic, exit 0"},
      {"picture cut short", File::Picture, picture.substr(0, picture.size() - 1),
       "refused: Picture file damaged: virus.pic", "stopped: Picture file damaged: virus.pic, exit 0"},
      {"picture with a line of 100,000 characters after it", File::Picture, picture + longLine + "\n",
       "refused: Picture file damaged: virus.pic", "stopped: Picture file damaged: virus.pic, exit 0"},
      {"picture of binary garbage", File::Picture, Garbage(picture.size()),
       "refused: Picture file damaged: virus.pic", "stopped: Picture file damaged: virus.pic, exit 0"},
      {"picture claiming 65536 x 65536", File::Picture, PictureWithHeader(0xFFFF, 0xFFFF),
       "refused: Picture file damaged: virus.pic", "stopped: Picture file damaged: virus.pic, exit 0"},
      {"picture one pixel wider than the screen", File::Picture, PictureOfSize(kScreenW + 1, 8),
       "refused: Picture file damaged: virus.pic", "stopped: Picture file damaged: virus.pic, exit 0"},
      {"picture as large as the screen, drawn past its edges", File::Picture,
       PictureOfSize(kScreenW, kScreenH), screenSize, "started, picture " + screenSize + ", exit 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string runTimeError = std::string(kRunTimeError) + ": " + std::string(NameOf(c.file)) +
                                     " cannot be read \\(file not found\\)";
    if (c.read == kRunTimeError) {
      EXPECT_EXIT(ReadSummary(c.file, *FilesWith(c.file, c.contents)),
                  ::testing::ExitedWithCode(help::kFileNotFound), runTimeError);
    } else {
      EXPECT_EQ(ReadSummary(c.file, *FilesWith(c.file, c.contents)), c.read);
    }
    if (c.start == kRunTimeError) {
      EXPECT_EXIT(StartSummary(c.file, FilesWith(c.file, c.contents)),
                  ::testing::ExitedWithCode(help::kFileNotFound), runTimeError);
    } else {
      EXPECT_EQ(StartSummary(c.file, FilesWith(c.file, c.contents)), c.start);
    }
  }
}

// A file that is there but cannot be read (a folder in its place, no
// permission) is reported as a missing one is, on the same screen and with
// the same exit code, naming the file and the system's reason.
TEST(BadDataFilesDeathTest, AnUnreadableFileEndsLikeAMissingOneAndSaysWhy) {
  const struct {
    File file;
    std::string read;   // or kRunTimeError: the reader ends the program
    std::string start;  // or kRunTimeError
  } cases[] = {
      {File::VirusList, "refused: virlist.txt cannot be read: Is a directory",
       "stopped: virlist.txt cannot be read: Is a directory, exit 0"},
      {File::Picture, "refused: virus.pic cannot be read: Is a directory",
       "stopped: virus.pic cannot be read: Is a directory, exit 0"},
      {File::HelpFile, std::string(kRunTimeError), std::string(kRunTimeError)},
      {File::InfoFile, std::string(kRunTimeError), std::string(kRunTimeError)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(NameOf(c.file));
    const std::string runTimeError =
        std::string(kRunTimeError) + ": " + std::string(NameOf(c.file)) + " cannot be read: Is a directory";
    if (c.read == kRunTimeError) {
      EXPECT_EXIT(ReadSummary(c.file, *FilesWithUnreadable(c.file, "Is a directory")),
                  ::testing::ExitedWithCode(help::kFileNotFound), runTimeError);
      EXPECT_EXIT(StartSummary(c.file, FilesWithUnreadable(c.file, "Is a directory")),
                  ::testing::ExitedWithCode(help::kFileNotFound), runTimeError);
    } else {
      EXPECT_EQ(ReadSummary(c.file, *FilesWithUnreadable(c.file, "Is a directory")), c.read);
      EXPECT_EQ(StartSummary(c.file, FilesWithUnreadable(c.file, "Is a directory")), c.start);
    }
  }
}

}  // namespace
}  // namespace quorix
