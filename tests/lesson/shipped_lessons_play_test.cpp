// Every shipped lesson tells each learner the same story: quorix-script's
// transcript of it is the same whatever --seed says (the lesson draws from
// its own @seed), and the lesson player, at its human pace, shows the same
// lines and leaves the same machine as that transcript.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/lesson/lesson_player.h"
#include "app/script/interpreter.h"
#include "app/script/run_script.h"
#include "app/script/script_parser.h"
#include "app/script/transcript_output.h"
#include "fsys/file_system.h"
#include "fsys/sim_dir.h"
#include "fsys/sim_disk.h"
#include "fsys/sim_file.h"
#include "lab/lab.h"
#include "memory/memory.h"
#include "platform/headless/headless_platform.h"
#include "platform/text_output.h"
#include "shell/program.h"
#include "shell/shell.h"

namespace quorix::lesson {
namespace {

namespace fs = std::filesystem;

// What a laboratory holds: each disk's marks, free space and files, and main memory.
void DirectoryText(const fsys::SimDir& dir, const std::string& path, std::string& text) {
  for (const auto& file : dir.files) {
    text += path + file->name.base + "." + file->name.ext + " " + std::to_string(file->TotalSize()) +
            (file->Infected() ? " infected" : "") + (file->selfChecked ? " signed" : "") + "\n";
  }
  for (const auto& sub : dir.subdirs) DirectoryText(*sub, path + sub->name + "\\", text);
}

std::string DiskText(const std::string& name, const fsys::SimDisk& disk) {
  std::string text = name + ": " + std::to_string(disk.FreeBytes()) + " free" +
                     (disk.BootInfected() ? ", boot infected" : "") +
                     (disk.DirVirusInfected() ? ", directory virus" : "") +
                     (disk.WriteProtected() ? ", write-protected" : "") + "\n";
  if (disk.root) DirectoryText(*disk.root, "\\", text);
  return text;
}

std::string MachineText(Lab& lab) {
  std::string text;
  if (lab.fs().hardDisk) text += DiskText("C", *lab.fs().hardDisk);
  for (int n = 1; n <= 5; ++n) {
    if (const fsys::SimDisk* floppy = lab.fs().Floppy(n)) text += DiskText(std::to_string(n), *floppy);
  }
  text += "memory:";
  for (const auto& program : lab.memory().Programs()) text += " " + program->name;
  return text + "\n";
}

struct Played {
  int code = -1;
  std::string lines;
  std::string machine;
  std::string err;
};

Played ThroughTheScriptRunner(const std::string& text, std::uint64_t seed) {
  script::RunnerOptions options;
  options.seed = seed;
  std::ostringstream out, err;
  Played played;
  played.code =
      script::RunScript(options, text, out, err, [&](Lab& lab) { played.machine = MachineText(lab); });
  played.lines = out.str();
  played.err = err.str();
  return played;
}

struct NoWindow : LessonWindow {
  void SetTitle(std::string_view) override {}
  void ShowPointerAt(int, int) override {}
};

class StringText final : public platform::TextOutput {
 public:
  explicit StringText(std::ostream& out) : out_(out) {}
  void Write(std::string_view text) override { out_ << text; }

 private:
  std::ostream& out_;
};

// The lesson player at its own pace on the headless backend, whose platform
// seed differs from the runner's default; the learner closes each caption
// and box the lesson leaves to them with Enter, answers each question with
// its first choice and has the lesson's hand do each task (F8).
Played ThroughThePlayer(const std::string& text) {
  script::ParsedScript script = script::ParseScript(text);
  platform::HeadlessPlatform::Options platformOptions;
  platformOptions.seed = 987654321;
  platform::HeadlessPlatform platform(platformOptions);
  NoWindow window;
  std::ostringstream out;
  StringText plain(out);
  script::StreamTranscript transcript(out);
  Played played;
  LessonPlayer player(platform, window, std::move(script.steps), "lesson.qs");
  Lab lab(player, {});
  player.AttachScreen(&lab.screen);
  shell::Shell shell(lab);
  const script::Record record{plain, lab.console(), &lab.screen, &shell.info(), &shell.help()};
  player.Attach(shell, &transcript, &record);
  int shownTask = 0;
  platform.SetInputSource([&] {
    if (player.HandedOver()) return false;
    if (player.CaptionShown() || player.LearnersBox() || player.Questioning()) {
      platform.PushKey(platform::key::kEnter);
    } else if (player.TaskShown() && shownTask != player.TasksGiven()) {
      platform.PushExtendedKey(66);  // F8: a task is played by the lesson's hand, as the transcript walks it
      shownTask = player.TasksGiven();
    } else {
      platform.PushWait(20);
    }
    return true;
  });
  played.code = shell::RunProgram(shell);
  player.Detach();
  platform.SetInputSource(nullptr);
  played.lines = out.str();
  played.machine = MachineText(lab);
  return played;
}

std::vector<fs::path> ShippedLessons() {
  std::vector<fs::path> lessons;
  for (const auto& entry : fs::directory_iterator(fs::path(QUORIX_SOURCE_DIR) / "lessons")) {
    if (entry.path().extension() == ".qs") lessons.push_back(entry.path());
  }
  std::sort(lessons.begin(), lessons.end());
  return lessons;
}

std::string Text(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(ShippedLessonsPlay, TheSameForEverySeedAndInThePlayer) {
  const std::vector<fs::path> lessons = ShippedLessons();
  ASSERT_GE(lessons.size(), 6u);
  for (const fs::path& path : lessons) {
    SCOPED_TRACE(path.filename().string());
    const std::string text = Text(path);
    const Played first = ThroughTheScriptRunner(text, 1);
    ASSERT_EQ(first.code, 0) << first.err;
    for (const std::uint64_t seed : {2u, 17u, 40u}) {
      const Played other = ThroughTheScriptRunner(text, seed);
      EXPECT_EQ(other.lines, first.lines) << "--seed " << seed << " tells another story";
      EXPECT_EQ(other.machine, first.machine) << "--seed " << seed;
    }
    const Played paced = ThroughThePlayer(text);
    EXPECT_EQ(paced.code, 0);
    EXPECT_EQ(paced.lines, first.lines) << "the player shows what the transcript says";
    EXPECT_EQ(paced.machine, first.machine) << "the player leaves the machine the transcript leaves";
  }
}

}  // namespace
}  // namespace quorix::lesson
