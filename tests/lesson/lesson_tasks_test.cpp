// A lesson's task played through the player on the headless backend: the
// learner does it with keys, clicks and typed commands from the input
// source, and the lesson goes on once the laboratory holds every check.
#include <gtest/gtest.h>

#include "lesson/task_learner.h"

namespace quorix::lesson {
namespace {

using namespace testing;

constexpr const char* kLesson =
    "@title Tasks\n"
    "@task Record floppy 3's checksums\n"
    "@check inserted floppy 3\n"
    "@check exists A:\\ZIRERAZU.DAT\n"
    "@hint Click floppy 3, then the computer.\n"
    "@hint ZIRERAZU A: /A records them.\n"
    "@insert 3\n"
    "zirerazu a: /a\n"
    "@done\n"
    "@say After the task.\n";

TEST(LessonTasks, TheLearnersClicksAndCommandLineDoTheTaskAndTheLessonGoesOn) {
  const TaskLesson played(
      kLesson, {Key(kScanF9), Key(kScanF9), Click(FloppyThree), Click(Computer), Typed("zirerazu a: /a")});
  EXPECT_EQ(played.movesLeft, 0u);
  EXPECT_EQ(played.inserted, 3) << "the learner's two clicks put floppy 3 into the drive";
  EXPECT_GE(played.Said("Task: Record floppy 3's checksums 0 of 2 done."), 0);
  EXPECT_GE(played.Said("Hint 1 of 2: Click floppy 3, then the computer."), 0);
  EXPECT_GE(played.Said("Hint 2 of 2: ZIRERAZU A: /A records them."), 0);
  EXPECT_GE(played.Said("1 of 2 done. Done: floppy 3 is in drive A:. To do: A:\\ZIRERAZU.DAT exists."), 0);
  const long done = played.Said("Done: Record floppy 3's checksums");
  const long recorded = played.Said("Create new ZIRERAZU.DAT in A:\\");
  ASSERT_GE(recorded, 0);
  EXPECT_GT(done, recorded) << "read once the command was over";
  EXPECT_GT(played.Said("After the task."), done);
  EXPECT_TRUE(played.Titled("QUORIX lesson: Tasks (task: 1 of 2 done)"));
  // The worked solution is no step of the learner's: the task is one, the caption after it the second.
  EXPECT_TRUE(played.Titled("QUORIX lesson: Tasks (step 1 of 2)"));
  EXPECT_TRUE(played.Titled("QUORIX lesson: Tasks (step 2 of 2)"));
  EXPECT_EQ(played.given, 1);
  EXPECT_EQ(played.byLearner, 1);
  EXPECT_GE(played.Said("You did 1 of 1 tasks yourself."), 0);
}

// The checks wait for the prompt: a floppy inserted while DOS asks "Abort,
// Retry, Ignore?" does not end the task, or the lesson's hand would type
// into the question.
TEST(LessonTasks, TheChecksAreReadOnlyBackAtThePrompt) {
  const TaskLesson played(
      "@task Put floppy 3 in\n@check inserted floppy 3\n@insert 3\n@done\n@say After the task.\n",
      {Typed("dir a:"), Click(FloppyThree, "Abort, Retry, Ignore?"), Click(Computer),
       Typed("r", "Floppy 3 is in drive A:")});
  const long done = played.Said("Done: Put floppy 3 in");
  const long listed = played.Said("Directory of A:\\");
  ASSERT_GE(listed, 0) << "the learner's R answered the question";
  EXPECT_GT(done, listed);
  EXPECT_EQ(played.byLearner, 1);
}

TEST(LessonTasks, F8HasTheLessonsHandDoItAndF10StopsTheLesson) {
  const TaskLesson shown(kLesson, {Key(kScanF8)});
  EXPECT_EQ(shown.inserted, 3);
  EXPECT_GE(shown.Said("Done: Record floppy 3's checksums"), 0);
  EXPECT_GE(shown.Said("After the task."), 0);
  EXPECT_EQ(shown.byLearner, 0) << "the hand did it";
  EXPECT_GE(shown.Said("You did 0 of 1 tasks yourself."), 0);

  // A worked solution that ends with a drag: the hand lets go before the checks are read.
  const TaskLesson dragged("@task Floppy 3 in\n@check inserted floppy 3\n@insert 3\n@done\n@say After it.\n",
                           {Key(kScanF8)});
  EXPECT_EQ(dragged.inserted, 3);
  EXPECT_GE(dragged.Said("Done: Floppy 3 in"), 0);
  EXPECT_GE(dragged.Said("After it."), 0);
  EXPECT_EQ(dragged.byLearner, 0);

  const TaskLesson stopped(kLesson, {Key(kScanF10)});
  EXPECT_EQ(stopped.inserted, 0);
  EXPECT_LT(stopped.Said("Done: Record"), 0);
  EXPECT_LT(stopped.Said("After the task."), 0);
  EXPECT_TRUE(stopped.Titled("QUORIX lesson: Tasks (stopped: the laboratory is yours)"));
}

// The result says of each task whether the learner did it: the lesson's
// way shown (F8), or the lesson stopped in the task, is a task given up.
TEST(LessonTasks, TheResultSaysEachTaskDoneOrGivenUp) {
  const struct {
    const char* what;
    std::vector<Move> moves;
    const char* line;
  } cases[] = {
      {"done by the learner",
       {Click(FloppyThree), Click(Computer), Typed("zirerazu a: /a")},
       "1. Record floppy 3's checksums (done)\n"},
      {"shown by the lesson", {Key(kScanF8)}, "1. Record floppy 3's checksums (given up)\n"},
      {"left open at F10", {Key(kScanF10)}, "1. Record floppy 3's checksums (given up)\n"},
  };
  for (const auto& c : cases) {
    const TaskLesson played(kLesson, c.moves);
    EXPECT_NE(played.result.find(std::string("\nTasks\n") + c.line), std::string::npos) << c.what << "\n"
                                                                                        << played.result;
  }
}

}  // namespace
}  // namespace quorix::lesson
