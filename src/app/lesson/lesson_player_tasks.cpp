// The lesson player's tasks: the learner works in the laboratory until
// every check holds, with a hint on F9 and the lesson's own way on F8.
#include <string>

#include "app/lesson/lesson_player.h"
#include "app/lesson/lesson_record.h"
#include "app/lesson/lesson_screen.h"
#include "app/lesson/task_caption.h"

namespace quorix::lesson {
namespace {

constexpr int kScanF8 = 66;
constexpr int kScanF9 = 67;
constexpr int kScanF10 = 68;
constexpr std::string_view kLearnersKeys = "F9: hint   F8: show me   F10: stop";
constexpr std::string_view kHandsKeys = "The lesson shows it   F10: stop";
constexpr std::string_view kBackToTask = "Space: back to the task";

}  // namespace

bool LessonPlayer::TaskShown() const { return task_.has_value() && screen_ != nullptr; }

script::Pacing::TaskPlay LessonPlayer::StartTask(const script::Task& task) {
  ++tasksGiven_;
  task_ = TaskAtWork{task, {}, 0, false, false};
  if (screen_ != nullptr) task_->progress = screen_->judge.Judge(task.checks);
  ShowTask();
  return TaskPlay::Learner;
}

// Reached only while the hand plays the worked solution (F8): the learner's
// own work is judged at the prompt (JudgeLearnersTask).
script::Pacing::TaskEnd LessonPlayer::EndTask(const script::Task& task, int) {
  if (!task_ || screen_ == nullptr) return TaskEnd::Done;
  if (!screen_->watch.AtPrompt()) {
    // What the hand's way leaves waiting (a box, a question) is the
    // learner's to answer; the checks are read back at the prompt.
    task_->handShows = false;
    ShowTask();
    return TaskEnd::Waiting;
  }
  task_->progress = screen_->judge.Judge(task.checks);
  if (task_->progress.Complete()) {
    ShowDone();
    return TaskEnd::Done;
  }
  // What the learner did before F8 can leave the lesson's way short.
  task_->handShows = false;
  ShowTask();
  ShowOverTask("The lesson's way did not get there from here: the rest is yours.");
  return TaskEnd::Waiting;
}

void LessonPlayer::ShowTask() {
  if (!task_ || screen_ == nullptr) return;
  const std::string_view keys = task_->handShows ? kHandsKeys : kLearnersKeys;
  screen_->taskCaption.Show(TaskCaption(task_->task, task_->progress), keys);
  inner_.Describe(TaskInWords(task_->task, task_->progress) + " - " + std::string(keys));
  window_.SetTitle("QUORIX lesson: " + title_ + " (task: " + DoneCount(task_->progress) + ")");
}

// The checks are read only when the program is back at its prompt, so that
// a question in the middle of a command (Abort, Retry, Ignore?) never ends a
// task and lets the lesson's hand type into it.
void LessonPlayer::JudgeLearnersTask() {
  if (!LearnersTask() || screen_ == nullptr || !screen_->watch.AtPrompt()) return;
  const script::TaskProgress progress = screen_->judge.Judge(task_->task.checks);
  if (progress.Complete()) {
    task_->progress = progress;
    if (!task_->handShown) ++tasksByLearner_;
    ShowDone();
    walk_.FinishTask();
    return;
  }
  if (progress == task_->progress) return;
  task_->progress = progress;
  ShowTask();
}

void LessonPlayer::ShowDone() {
  const std::string text = task_->task.text;
  // A task whose way the lesson showed (F8) is one the learner gave up.
  if (record_ != nullptr)
    record_->TaskEnded(text, task_->handShown ? TaskOutcome::GivenUp : TaskOutcome::Done);
  task_.reset();
  learnerKeys_.clear();  // what the learner typed ahead is not the lesson's
  screen_->taskCaption.Hide();
  window_.SetTitle("QUORIX lesson: " + title_ + " (task done)");
  if (!ShowCaption("Done: " + text, kGoOn)) HandOver("stopped");
}

// The learner's keys while a task is open: F8, F9 and F10 are the task's,
// every other key waits for the program in its order.
void LessonPlayer::HearTaskKeys() {
  while (LearnersTask() && inner_.KeyPressed() && !inner_.CloseRequested()) {
    const int code = inner_.ReadKey();
    if (code != platform::key::kExtended) {
      learnerKeys_.push_back(code);
      continue;
    }
    const int scan = inner_.ReadKey();
    if (scan == kScanF9) {
      NextHint();
    } else if (scan == kScanF8) {
      ShowTheWay();
    } else if (scan == kScanF10) {
      TakeOver();
    } else {
      learnerKeys_.push_back(code);
      learnerKeys_.push_back(scan);
    }
  }
}

// The hints come one after the other, and after the last the first again.
void LessonPlayer::NextHint() {
  const std::vector<std::string>& hints = task_->task.hints;
  if (hints.empty()) {
    ShowOverTask("No hint for this task: F8 shows the lesson's way.");
    return;
  }
  const std::size_t shown = task_->hintsShown % hints.size();
  ++task_->hintsShown;
  ShowOverTask("Hint " + std::to_string(shown + 1) + " of " + std::to_string(hints.size()) + ":|" +
               hints[shown]);
}

// Whatever ends it, the task caption comes back under it.
void LessonPlayer::ShowOverTask(std::string_view text) {
  if (screen_ == nullptr) return;
  ShowCaption(text, kBackToTask);
}

void LessonPlayer::ShowTheWay() {
  task_->handShows = true;
  task_->handShown = true;
  learnerKeys_.clear();
  walk_.ShowSolution();
  ShowTask();
}

}  // namespace quorix::lesson
