#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include "base/fifo.h"

#include "app/lesson/paced_input.h"
#include "app/script/caption_text.h"
#include "app/script/interpreter.h"
#include "app/script/script_step.h"
#include "app/script/task_judge.h"
#include "platform/data_files.h"
#include "platform/framebuffer.h"
#include "platform/platform.h"
#include "platform/random.h"

namespace quorix::shell {
class Shell;
}
namespace quorix::gui {
class TranscriptSink;
}

namespace quorix::lesson {

class CaptionBox;
class LessonRecord;

// What a window offers a lesson besides the platform: its title, and the
// pointer the user sees, which the lesson's hand moves.
class LessonWindow {
 public:
  virtual ~LessonWindow() = default;
  virtual void SetTitle(std::string_view title) = 0;
  virtual void ShowPointerAt(int x, int y) = 0;
};

// Plays a lesson in a window at a human pace: it stands between the program
// and the real platform and answers the program's looks at the keyboard and
// the mouse with the lesson's hand, worked out step by step as the program
// waits for the user (named steps from what the screen shows then). Each
// caption waits for Space, Enter or a click; a question shows its choices
// as a selection list and says whether the pick was right. The learner
// takes over at any time with F10, or with Esc while a caption shows; after
// the last step (with the score, when there were questions) the laboratory
// is the learner's too. Every wait blocks in the real platform.
//
// A task is the learner's: its caption stands with the checklist while the
// keyboard, the mouse, the menus and the floppies are the learner's, and its
// checks are read whenever the program is back at the DOS prompt (after a
// command line, a desktop action, a menu command). Once every check holds the
// caption says "Done" and the lesson goes on after the task's worked
// solution. F9 shows the task's next hint, F8 has the lesson's hand play the
// worked solution, F10 stops the lesson.
//
// It is the lesson's pacing of the one walk of the steps (script::Interpreter):
// the hand's input goes into a queue of paced steps that the program's looks
// take in their time.
class LessonPlayer : public platform::Platform, private script::Pacing {
 public:
  LessonPlayer(platform::Platform& inner, LessonWindow& window, std::vector<script::ScriptStep> steps,
               std::string fileName, Pace pace = {});
  ~LessonPlayer() override;
  LessonPlayer(const LessonPlayer&) = delete;
  LessonPlayer& operator=(const LessonPlayer&) = delete;

  // The shell whose screen the lesson reads: attached before the program
  // starts, detached before the shell goes. `shown` hears every row, box
  // and list the program shows, and `record` takes what a scripted run
  // prints beside them (for a test that holds the lesson against its
  // transcript); a window has neither.
  void Attach(shell::Shell& shell, gui::TranscriptSink* shown = nullptr,
              const script::Record* record = nullptr);
  void Detach();
  // Who hears the learner's answers and the lesson's end; none by default.
  void SetRecord(LessonRecord* record) { record_ = record; }

  bool HandedOver() const { return handedOver_; }
  bool CaptionShown() const;
  // The text of the caption shown last, as the lesson wrote it.
  const std::string& LastCaption() const { return lastCaption_; }
  // A box waits for the learner to close it (@close).
  bool LearnersBox() const { return learnersBox_; }
  // A question's list waits for the learner's answer.
  bool Questioning() const { return learnersTurn_; }
  int Asked() const { return asked_; }
  int AnsweredRight() const { return right_; }
  // The tasks begun, and those the learner did without the lesson's hand.
  int TasksGiven() const { return tasksGiven_; }
  int TasksDoneByLearner() const { return tasksByLearner_; }
  // A task's caption stands while the learner works on it.
  bool TaskShown() const;
  const std::string& Title() const { return title_; }

  // Platform
  void AttachScreen(const platform::Framebuffer* screen) override { inner_.AttachScreen(screen); }
  bool KeyPressed() override;
  int ReadKey() override;
  std::optional<int> PeekKey() override;
  platform::MouseState ReadMouse() override;
  void ShowMouseCursor(bool visible) override { inner_.ShowMouseCursor(visible); }
  void SetMouseRange(int minX, int maxX, int minY, int maxY) override;
  void SetMouseCursor(const platform::CursorShape& shape) override { inner_.SetMouseCursor(shape); }
  void ToneOn(int hertz) override { inner_.ToneOn(hertz); }
  void ToneOff() override { inner_.ToneOff(); }
  void Wait(int milliseconds) override;
  void WaitForInput(int milliseconds) override;
  platform::HostDateTime Now() override { return inner_.Now(); }
  // While the lesson plays, its @seed draws; then the laboratory goes on
  // with fresh numbers, as a start does.
  std::uint32_t Random(std::uint32_t bound) override;
  void Reseed() override;
  bool CloseRequested() override { return inner_.CloseRequested(); }
  std::unique_ptr<platform::DataFiles> OpenDataFiles() override { return inner_.OpenDataFiles(); }
  void SetTitleHint(std::string_view hint) override { inner_.SetTitleHint(hint); }
  void Describe(std::string_view text) override { inner_.Describe(text); }
  platform::SavedDocument SaveDocument(std::string_view name, std::string_view text) override {
    return inner_.SaveDocument(name, text);
  }
  std::string SaveLaboratory(std::string_view name, std::string_view text) override {
    return inner_.SaveLaboratory(name, text);
  }
  std::vector<std::string> SavedLaboratories() override { return inner_.SavedLaboratories(); }
  platform::LaboratoryRead ReadLaboratory(std::string_view name) override {
    return inner_.ReadLaboratory(name);
  }
  bool ChoosesLaboratory() const override { return inner_.ChoosesLaboratory(); }
  // A lesson's @open comes before a file the learner dropped.
  std::optional<platform::LaboratoryFile> TakeOfferedLaboratory() override {
    if (prepared_) return std::exchange(prepared_, std::nullopt);
    return inner_.TakeOfferedLaboratory();
  }
  bool LaboratoryOffered() const override { return prepared_.has_value() || inner_.LaboratoryOffered(); }

 private:
  struct Screen;
  // The platform's clock in milliseconds of the day: virtual in a test.
  std::int64_t NowMs();

  bool Playing() const { return !handedOver_ && !learnersTurn_ && !learnersBox_ && !LearnersTask(); }
  // A task is open and the learner works on it (not the lesson's hand).
  bool LearnersTask() const { return task_.has_value() && !task_->handShows; }
  // The box the learner was to close has gone: the hand goes on.
  void NoteBoxClosed();
  // The due steps at the head of the hand's queue; the next steps of the
  // lesson when it is empty and the program waits for the user.
  void Settle(bool forUser);
  void NextSteps();
  int MsToNextStep();
  // The learner's keys while the lesson plays: F10 takes over, the rest is dropped.
  void HearLearner();
  void HandOver(std::string_view why);
  // F10, Esc or a question left without an answer: handed over, with a caption that says so.
  void TakeOver();
  void ShowYours();
  // Shows a caption until Space, Enter or a click (true) or Esc or F10
  // (false); with `saver`, R saves the result and says so in the caption.
  bool ShowCaption(std::string_view text, std::string_view footer,
                   script::Bars bars = script::Bars::BreakLines, LessonRecord* saver = nullptr);
  bool OverConsole(const platform::MouseState& at) const;
  void Finish();

  // The task at work (lesson_player_tasks.cpp).
  void HearTaskKeys();
  void JudgeLearnersTask();
  void ShowTask();
  // A caption over the task's, until Space, Enter or a click: a hint, or why the hand stopped.
  void ShowOverTask(std::string_view text);
  void NextHint();
  void ShowTheWay();
  void ShowDone();

  // Pacing
  bool AtUser() override { return true; }  // the walk is asked only then
  void Hand(const script::Action& input) override;
  void Pause(int milliseconds) override;
  void Caption(std::string_view text) override;
  void Question(const script::Ask& ask, std::string_view why) override;
  void CloseBox() override { learnersBox_ = true; }
  void SetClock(const platform::HostDateTime&) override {}  // the window keeps the host's clock
  void OfferLaboratory(platform::LaboratoryFile file) override { prepared_ = std::move(file); }
  void OutOfStep(const script::OutOfSync& error) override;
  void Begin(std::size_t number, std::size_t count) override;
  TaskPlay StartTask(const script::Task& task) override;
  TaskEnd EndTask(const script::Task& task, int line) override;

  platform::Platform& inner_;
  LessonWindow& window_;
  script::Interpreter walk_;
  std::string fileName_;  // what an out-of-step stop names
  std::string lastCaption_;
  std::optional<platform::RandomSource> draws_;  // the lesson's own, while it plays
  std::string title_;
  Pace pace_;
  std::unique_ptr<Screen> screen_;

  base::Fifo<PacedStep> queue_;
  bool pauseRunning_ = false;
  std::int64_t pauseStart_ = 0, pauseEnd_ = 0;
  platform::MouseState mouse_{380, 215, 0};     // the pointer the program sees; at rest off the console
  platform::MouseState queueEnd_{380, 215, 0};  // where the steps queued so far leave it
  bool releasePending_ = false;                 // a take-over let go of the hand's button
  bool yoursPending_ = false;                   // and says so once the program has seen it
  bool mouseSeen_ = true;                       // the program has looked at the mouse since the last step
  bool mouseNews_ = false;
  bool waitedForLook_ = false;  // a wait returned once for the program to look at the mouse
  int minX_ = 0, maxX_ = platform::Framebuffer::kWidth - 1;
  int minY_ = 0, maxY_ = platform::Framebuffer::kHeight - 1;

  // The task the learner works on, or whose worked solution the hand plays.
  struct TaskAtWork {
    script::Task task;
    script::TaskProgress progress;
    std::size_t hintsShown = 0;
    bool handShows = false;  // F8: the lesson's hand plays the worked solution
    bool handShown = false;  // it did so once: the task is not the learner's own
  };
  std::optional<TaskAtWork> task_;
  // The learner's keys while a task is open, read past F8, F9 and F10 and
  // handed to the program in their order.
  base::Fifo<int> learnerKeys_;
  int tasksGiven_ = 0;
  int tasksByLearner_ = 0;

  bool handedOver_ = false;
  bool learnersTurn_ = false;  // a question's list is the learner's
  bool learnersBox_ = false;   // so is a box the lesson waits to see closed
  bool refilling_ = false;
  bool begun_ = false;              // the walk of the steps has begun
  bool peekedLearnersKey_ = false;  // a look before it began showed the program the learner's key
  int asked_ = 0;
  int right_ = 0;
  std::optional<platform::LaboratoryFile> prepared_;  // a lesson's @open, until the shell takes it
  LessonRecord* record_ = nullptr;
};

}  // namespace quorix::lesson
