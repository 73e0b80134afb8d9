// A lesson played through the player on the headless backend: the virtual
// clock lets the human pace pass at once, and the learner answers from the
// input source whenever a caption waits.
#include "app/lesson/lesson_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/script/script_parser.h"
#include "lab/lab.h"
#include "platform/headless/headless_platform.h"
#include "shell/desktop.h"
#include "shell/program.h"
#include "shell/shell.h"

namespace quorix::lesson {
namespace {

struct RecordingWindow : LessonWindow {
  void SetTitle(std::string_view title) override { titles.emplace_back(title); }
  void ShowPointerAt(int x, int y) override { pointer.push_back({x, y}); }
  std::vector<std::string> titles;
  std::vector<std::pair<int, int>> pointer;
};

// The real platform under the player, noting every wait it is handed.
struct WaitNotingPlatform : platform::HeadlessPlatform {
  void WaitForInput(int milliseconds) override {
    waits.push_back(milliseconds);
    HeadlessPlatform::WaitForInput(milliseconds);
  }
  std::vector<int> waits;
};

// What the learner does at each caption: Enter, Esc, or F10 while the lesson plays.
// Space before the first step is the learner hurrying the boot.
enum class Learner {
  AnswersEnter,
  PressesEscAtSecondCaption,
  PressesF10WhilePlaying,
  PressesSpaceAtTheStart
};

struct PlayedLesson {
  PlayedLesson(const std::string& text, Learner learner) {
    script::ParsedScript script = script::ParseScript(text);
    EXPECT_FALSE(script.error.has_value());
    LessonPlayer player(platform, window, std::move(script.steps), "test.qs");
    Lab lab(player, {});
    player.AttachScreen(&lab.screen);
    shell::Shell shell(lab);
    player.Attach(shell);
    int captions = 0;
    bool wasCaption = false;
    platform.SetInputSource([&] {
      if (player.HandedOver()) return false;
      const bool caption = player.CaptionShown();
      if (caption && captions == 0) firstCaptionMs = platform.ElapsedMs();
      if (caption && !wasCaption) ++captions;
      wasCaption = caption;
      if (caption) {
        platform.PushKey(learner == Learner::PressesEscAtSecondCaption && captions == 2
                             ? platform::key::kEsc
                             : platform::key::kEnter);
        wasCaption = false;
      } else if (learner == Learner::PressesF10WhilePlaying && captions >= 1 && !f10Sent) {
        platform.PushExtendedKey(68);
        f10Sent = true;
      } else {
        platform.PushWait(20);
      }
      return true;
    });
    if (learner == Learner::PressesSpaceAtTheStart) platform.PushKey(' ');
    code = shell::RunProgram(shell);
    inserted = shell.desktop().InsertedFloppy();
    handedOver = player.HandedOver();
    asked = player.Asked();
    right = player.AnsweredRight();
    player.Detach();
    platform.SetInputSource(nullptr);
  }
  bool Titled(const std::string& text) const {
    for (const std::string& title : window.titles) {
      if (title == text) return true;
    }
    return false;
  }
  WaitNotingPlatform platform;
  RecordingWindow window;
  bool f10Sent = false;
  int code = -1, inserted = -1, asked = -1, right = -1;
  std::int64_t firstCaptionMs = -1;
  bool handedOver = false;
};

constexpr const char* kLesson =
    "@title Floppy three\n"
    "@say First the floppy.\n"
    "@insert 3\n"
    "@say Now a question.\n"
    "@ask Which floppy is in the drive? | 3* | 5\n"
    "@ask Which floppy is in the drive? | 5 | 3*\n";

TEST(LessonPlayer, PlaysToTheEndWithTheStepInTheTitleAndTheScore) {
  const PlayedLesson played(kLesson, Learner::AnswersEnter);
  EXPECT_EQ(played.code, 0);
  EXPECT_TRUE(played.handedOver);
  EXPECT_EQ(played.inserted, 3) << "the hand dragged floppy 3 into the drive";
  EXPECT_TRUE(played.Titled("QUORIX lesson: Floppy three (step 2 of 5)"));
  EXPECT_TRUE(played.Titled("QUORIX lesson: Floppy three (done: the laboratory is yours)"));
  // Enter picks the first line: right once, wrong once.
  EXPECT_EQ(played.asked, 2);
  EXPECT_EQ(played.right, 1);
  // The pointer glided: many small moves from the middle to the floppy, then to the case.
  ASSERT_GT(played.window.pointer.size(), 10u);
  EXPECT_EQ(played.window.pointer.front(),
            (std::pair<int, int>{320 + (589 - 320) / 20, 175 + (120 - 175) / 20}));
}

TEST(LessonPlayer, EscAtACaptionOrF10WhilePlayingHandsTheLaboratoryOver) {
  const PlayedLesson esc(kLesson, Learner::PressesEscAtSecondCaption);
  EXPECT_TRUE(esc.handedOver);
  EXPECT_EQ(esc.inserted, 3) << "what the lesson did stays done";
  EXPECT_EQ(esc.asked, 0) << "no question after the learner took over";
  EXPECT_TRUE(esc.Titled("QUORIX lesson: Floppy three (stopped: the laboratory is yours)"));

  const PlayedLesson f10(kLesson, Learner::PressesF10WhilePlaying);
  EXPECT_TRUE(f10.handedOver);
  EXPECT_EQ(f10.inserted, 0) << "F10 came before the hand reached the drive";
  EXPECT_TRUE(f10.Titled("QUORIX lesson: Floppy three (stopped: the laboratory is yours)"));
}

TEST(LessonPlayer, SpaceBeforeTheFirstStepHurriesTheBoot) {
  const PlayedLesson slow(kLesson, Learner::AnswersEnter);
  const PlayedLesson hurried(kLesson, Learner::PressesSpaceAtTheStart);
  EXPECT_GT(slow.firstCaptionMs, 3000) << "the boot takes its time";
  EXPECT_LT(hurried.firstCaptionMs, 1000);
  EXPECT_EQ(hurried.asked, 2) << "and the lesson plays on as ever";
  EXPECT_EQ(hurried.inserted, 3);
}

TEST(LessonPlayer, AStepOutOfSyncSaysSoAndHandsOver) {
  const PlayedLesson played("@title Two floppies\n@insert 3\n@insert 2\n@say never\n", Learner::AnswersEnter);
  EXPECT_TRUE(played.handedOver);
  EXPECT_EQ(played.inserted, 3);
  EXPECT_TRUE(played.Titled("QUORIX lesson: Two floppies (stopped: the laboratory is yours)"));
}

// The menu bar, a list and a drag wait for input without a deadline while
// the hand holds them; the player then sleeps until the hand's next step is
// due, never a wait of no time that would spin.
TEST(LessonPlayer, AWaitWithoutADeadlineSleepsUntilTheHandsNextStep) {
  const PlayedLesson played("@menu Info \"Main Memory\"\n@insert 2\n@menu Virus Examples\n@pick Stoned\n",
                            Learner::AnswersEnter);
  EXPECT_TRUE(played.handedOver);
  EXPECT_EQ(played.inserted, 2);
  const auto zero = std::count(played.platform.waits.begin(), played.platform.waits.end(), 0);
  EXPECT_EQ(zero, 0) << "of " << played.platform.waits.size() << " waits";
}

}  // namespace
}  // namespace quorix::lesson
