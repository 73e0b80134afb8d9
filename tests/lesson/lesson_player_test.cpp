// A lesson played through the player on the headless backend: the virtual
// clock lets the human pace pass at once, and the learner answers from the
// input source whenever a caption waits.
#include "app/lesson/lesson_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/script/script_file.h"
#include "app/script/script_parser.h"
#include "lab/lab.h"
#include "platform/headless/headless_platform.h"
#include "shell/desktop.h"
#include "shell/program.h"
#include "shell/shell.h"
#include "support/recording_transcript.h"

namespace quorix::lesson {
namespace {

// The window's title and pointer, each title with the virtual moment it was set.
struct RecordingWindow : LessonWindow {
  explicit RecordingWindow(const platform::HeadlessPlatform& clock) : clock_(clock) {}
  void SetTitle(std::string_view title) override {
    titles.emplace_back(title);
    titledAtMs.push_back(clock_.ElapsedMs());
  }
  void ShowPointerAt(int x, int y) override { pointer.push_back({x, y}); }
  std::vector<std::string> titles;
  std::vector<std::int64_t> titledAtMs;
  std::vector<std::pair<int, int>> pointer;

 private:
  const platform::HeadlessPlatform& clock_;
};

// The real platform under the player, noting every wait it is handed.
struct WaitNotingPlatform : platform::HeadlessPlatform {
  void WaitForInput(int milliseconds) override {
    waits.push_back(milliseconds);
    HeadlessPlatform::WaitForInput(milliseconds);
  }
  std::vector<int> waits;
};

// What the learner does at each caption: Enter, Esc, or F10 while the lesson
// plays (at once, or once a scan is under way). A box left to the learner
// and a question get Enter too. Space before the first step is the learner
// hurrying the boot.
enum class Learner {
  AnswersEnter,
  PressesEscAtSecondCaption,
  PressesF10WhilePlaying,
  PressesF10DuringAScan,
  PressesSpaceAtTheStart
};

constexpr int kF10AfterMs = 30;

struct PlayedLesson {
  // A lesson that opens laboratories names them relative to `path`.
  PlayedLesson(const std::string& text, Learner learner, const std::string& path = "-") {
    script::ParsedScript script = script::ParseScript(text);
    EXPECT_TRUE(script.errors.empty()) << script::ParseErrorText("lesson", script.errors);
    EXPECT_EQ(script::LoadLaboratories(script.steps, path), std::nullopt);
    LessonPlayer player(platform, window, std::move(script.steps), "test.qs");
    Lab lab(player, {});
    player.AttachScreen(&lab.screen);
    shell::Shell shell(lab);
    player.Attach(shell, &shown);
    platform.SetInputSource([&] {
      const bool caption = player.CaptionShown();
      if (player.HandedOver() && !caption) return false;
      // One Enter for each question and each box, however often the program looks.
      if (player.Questioning() || player.LearnersBox()) {
        boxLeftToLearner = boxLeftToLearner || player.LearnersBox();
        const std::size_t waiting = static_cast<std::size_t>(player.Asked()) + shown.boxes.size();
        if (answered < waiting)
          platform.PushKey(platform::key::kEnter);
        else
          platform.PushWait(20);
        answered = waiting;
      } else if (caption) {
        if (captions.empty()) firstCaptionMs = platform.ElapsedMs();
        captions.push_back(player.LastCaption());
        rowsAtCaption.push_back(shown.rows.size());
        platform.PushKey(learner == Learner::PressesEscAtSecondCaption && captions.size() == 2
                             ? platform::key::kEsc
                             : platform::key::kEnter);
      } else if (!f10Sent && ((learner == Learner::PressesF10WhilePlaying && !captions.empty()) ||
                              (learner == Learner::PressesF10DuringAScan && Shown("C:\\> rovevuz c:")))) {
        // A moment later, while the program has work of its own to do.
        platform.PushWait(kF10AfterMs);
        platform.PushExtendedKey(68);
        f10Sent = true;
        f10AtMs = platform.ElapsedMs() + kF10AfterMs;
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
  bool Titled(const std::string& text) const { return TitledAtMs(text) >= 0; }
  // When the title first said this; -1 for never.
  std::int64_t TitledAtMs(const std::string& text) const {
    for (std::size_t i = 0; i < window.titles.size(); ++i) {
      if (window.titles[i] == text) return window.titledAtMs[i];
    }
    return -1;
  }
  bool Shown(const std::string& row) const {
    return std::find(shown.rows.begin(), shown.rows.end(), row) != shown.rows.end();
  }
  WaitNotingPlatform platform;
  RecordingWindow window{platform};
  quorix::testing::RecordingTranscript shown;
  std::vector<std::string> captions;       // each caption as the learner met it
  std::vector<std::size_t> rowsAtCaption;  // how many console rows were finished then
  bool boxLeftToLearner = false;
  std::size_t answered = 0;  // questions and boxes the learner has answered
  bool f10Sent = false;
  std::int64_t f10AtMs = -1;
  std::int64_t firstCaptionMs = -1;
  int code = -1, inserted = -1, asked = -1, right = -1;
  bool handedOver = false;
};

// The title is not a step, which leaves five and makes @insert step 2. The star marks the right
// answer.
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
            (std::pair<int, int>{380 + (589 - 380) / 20, 215 + (120 - 215) / 20}));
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

TEST(LessonPlayer, APreparedLaboratoryOpensWhereTheLessonSaysSo) {
  // The laboratory has floppy 3 in drive A:.
  const PlayedLesson played("@title Prepared\n@open stoned_class.qlab\n@say Floppy 3 is in the drive.\n",
                            Learner::AnswersEnter,
                            QUORIX_SOURCE_DIR "/tests/scripts/laboratories/a_lesson.qs");
  EXPECT_EQ(played.inserted, 3);
  EXPECT_TRUE(played.Titled("QUORIX lesson: Prepared (done: the laboratory is yours)"));
}

TEST(LessonPlayer, SpaceBeforeTheFirstStepHurriesTheBoot) {
  const PlayedLesson slow(kLesson, Learner::AnswersEnter);
  const PlayedLesson hurried(kLesson, Learner::PressesSpaceAtTheStart);
  EXPECT_GT(slow.firstCaptionMs, 3000) << "the boot takes its time";
  EXPECT_LT(hurried.firstCaptionMs, 1000);
  EXPECT_EQ(hurried.asked, 2) << "and the lesson plays on as ever";
  EXPECT_EQ(hurried.inserted, 3);
}

TEST(LessonPlayer, AStepOutOfSyncSaysSoAsWrittenAndHandsOver) {
  const PlayedLesson played("@title Two floppies\n@insert 3\n@insert 2\n@say never\n", Learner::AnswersEnter);
  EXPECT_TRUE(played.handedOver);
  EXPECT_EQ(played.inserted, 3);
  EXPECT_TRUE(played.Titled("QUORIX lesson: Two floppies (stopped: the laboratory is yours)"));
  EXPECT_EQ(played.captions, (std::vector<std::string>{
                                 "The lesson is out of step at test.qs:3: floppy 2 cannot be inserted: "
                                 "floppy 3 is in drive A: (@eject it first). The laboratory is yours."}));
}

// F10 while a tool works through its pauses: the hand stops within a beat,
// not when the tool next asks for input (after its whole memory check), and
// the screen says so while the scan still runs.
TEST(LessonPlayer, F10TakesOverAtOnceAndTheScreenSaysSo) {
  const PlayedLesson played("@title A scan\nrovevuz c:\n@say never\n", Learner::PressesF10DuringAScan);
  ASSERT_TRUE(played.f10Sent);
  const std::int64_t stopped = played.TitledAtMs("QUORIX lesson: A scan (stopped: the laboratory is yours)");
  ASSERT_GE(stopped, 0);
  EXPECT_LT(stopped - played.f10AtMs, 100)
      << "the scan went on for " << stopped - played.f10AtMs << " ms first";
  ASSERT_EQ(played.captions, (std::vector<std::string>{"The laboratory is yours."}));
  const std::vector<std::string> before(
      played.shown.rows.begin(),
      played.shown.rows.begin() + static_cast<std::ptrdiff_t>(played.rowsAtCaption[0]));
  EXPECT_NE(std::find(before.begin(), before.end(), "C:\\> rovevuz c:"), before.end());
  EXPECT_EQ(std::find(before.begin(), before.end(), " Main memory (Ok)"), before.end())
      << "the memory check was over before the learner had the laboratory";
}

// @close leaves the box to the learner; the answer's explanation follows the answer.
TEST(LessonPlayer, TheLearnerClosesTheBoxAndReadsWhyTheAnswerIsRight) {
  const PlayedLesson played(
      "@title Boxes\n@menu Virus Examples\n@pick Stoned\n@plant 3\n@close\n"
      "@ask Which floppy holds Stoned? | 2 | 3*\n@why The picture was dropped on floppy 3.\n",
      Learner::AnswersEnter);
  EXPECT_TRUE(played.boxLeftToLearner);
  EXPECT_EQ(played.shown.boxes.size(), 1u);
  ASSERT_EQ(played.captions.size(), 2u);
  EXPECT_EQ(played.captions[0], "Not quite. The right answer:|3|The picture was dropped on floppy 3.");
  EXPECT_EQ(played.captions[1],
            "The lesson is over.|0 of 1 answers were right.|The laboratory is yours now.");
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

TEST(LessonPlayer, ALessonsSeedDrawsItsNumbersWhateverTheClock) {
  WaitNotingPlatform platform;
  RecordingWindow window{platform};
  LessonPlayer player(platform, window, script::ParseScript("@seed 5\n@say Hello.\n").steps, "seed.qs");
  platform::RandomSource own(5);
  for (int i = 0; i < 5; ++i) {
    player.Reseed();  // as a virus does before it draws its damage: no clock counts
    EXPECT_EQ(player.Random(1000), own.Below(1000));
  }
}

}  // namespace
}  // namespace quorix::lesson
