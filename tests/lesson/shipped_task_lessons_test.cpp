// The shipped lessons with tasks, done by a learner's own keys and typed
// commands in the player: each task ends with "Done" and the lesson goes
// on to its end. Their worked solutions are proven by their transcripts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/lesson/task_caption.h"
#include "app/script/caption_text.h"
#include "lesson/task_learner.h"
#include "platform/platform.h"

namespace quorix::lesson {
namespace {

using namespace testing;
namespace fs = std::filesystem;
namespace key = platform::key;

std::string LessonText(const std::string& name) {
  std::ifstream file(fs::path(QUORIX_SOURCE_DIR) / "lessons" / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(ShippedTaskLessons, CleanUpAfterStonedByTheLearnersKeys) {
  const TaskLesson played(LessonText("clean_up_stoned.qs"),
                          {
                              Key(key::kScanAlt1),  // floppy 1 into drive A:
                              Keys({key::kEsc, 0, key::kScanRight, 0, key::kScanDown, 0, key::kScanDown,
                                    key::kEnter}),  // Cold boot
                              Keys({key::kEnter}, "Virus removed from memory"),
                              Typed("rodizada c:", "A:\\>"),
                              Key(key::kScanAlt0, "No file to recovered in C:"),  // floppy 1 out
                              Key(key::kScanAlt1 + 2),                            // floppy 3 in
                              Typed("rodizada a:", "Floppy 3 is in drive A:"),
                          });
  EXPECT_EQ(played.movesLeft, 0u);
  EXPECT_GE(played.Said("Done: Boot from floppy 1"), 0);
  EXPECT_EQ(played.byLearner, 1);
  EXPECT_GE(played.Said("The lesson is over."), 0);
}

TEST(ShippedTaskLessons, CatchTheUnknownVirusByTheLearnersKeys) {
  const TaskLesson played(LessonText("unknown_virus.qs"),
                          {
                              Key(key::kScanAlt1 + 2),  // floppy 3 into drive A:
                              Typed("zirerazu a: /a", "Floppy 3 is in drive A:"),
                              Typed("dir a:", "Task: Find the programs"),
                              Typed("copy c:\\song.com a:"),
                              Typed("copy c:\\rechner.com a:", "file(s) copied"),
                          });
  EXPECT_EQ(played.movesLeft, 0u);
  EXPECT_GE(played.Said("Done: Before any virus comes"), 0);
  EXPECT_GE(played.Said("Done: Find the programs"), 0);
  EXPECT_EQ(played.given, 2);
  EXPECT_EQ(played.byLearner, 2);
  EXPECT_GE(played.Said("You did 2 of 2 tasks yourself."), 0);
}

// A task's caption stands in the Help window's place: taller, it would
// cover the floppies and the computer the learner works with.
TEST(ShippedTaskLessons, EveryTaskCaptionLeavesTheDesktopInSight) {
  for (const auto& entry : fs::directory_iterator(fs::path(QUORIX_SOURCE_DIR) / "lessons")) {
    if (entry.path().extension() != ".qs") continue;
    const script::ParsedScript script = script::ParseScript(LessonText(entry.path().filename().string()));
    for (const script::ScriptStep& step : script.steps) {
      const auto* task = std::get_if<script::Task>(&step.action);
      if (task == nullptr) continue;
      const script::TaskProgress progress{std::vector<bool>(task->checks.size(), false)};
      EXPECT_LE(script::CaptionLines(TaskCaption(*task, progress)).size(), kTaskCaptionLines)
          << entry.path().filename() << " line " << step.line;
    }
  }
}

}  // namespace
}  // namespace quorix::lesson
