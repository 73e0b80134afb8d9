#include "app/lesson/lesson_player.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/lesson/lesson_screen.h"
#include "app/script/script_error.h"
#include "gui/selection_list.h"

namespace quorix::lesson {
namespace {

constexpr int kScanF10 = 68;
constexpr int kLearnerPollMs = 1000;  // a caption's wait blocks this long between looks
constexpr std::string_view kLast = "Space, Enter or a click: the end";

// A caption's text as one line of words: "|" breaks only the drawn lines.
std::string InWords(std::string_view text) {
  std::string words(text);
  std::replace(words.begin(), words.end(), '|', ' ');
  return words;
}

}  // namespace

LessonPlayer::LessonPlayer(platform::Platform& inner, LessonWindow& window,
                           std::vector<script::ScriptStep> steps, std::string fileName, Pace pace)
    : inner_(inner),
      window_(window),
      walk_(std::move(steps), *this),
      title_(walk_.TitleText().empty() ? std::move(fileName) : walk_.TitleText()),
      pace_(pace) {
  window_.SetTitle("QUORIX lesson: " + title_);
}

LessonPlayer::~LessonPlayer() = default;

std::int64_t LessonPlayer::NowMs() {
  const platform::HostDateTime now = inner_.Now();
  return ((now.hour * 60LL + now.minute) * 60 + now.second) * 1000 + now.hundredths * 10LL;
}

bool LessonPlayer::CaptionShown() const { return screen_ != nullptr && screen_->caption.Shown(); }

void LessonPlayer::Attach(shell::Shell& shell) {
  screen_ = std::make_unique<Screen>(shell);
  walk_.ResolveNamesWith(&screen_->resolver);
}

void LessonPlayer::Detach() {
  walk_.ResolveNamesWith(nullptr);
  screen_.reset();
}

void LessonPlayer::Begin(std::size_t number, std::size_t count) {
  window_.SetTitle("QUORIX lesson: " + title_ + " (step " + std::to_string(number) + " of " +
                   std::to_string(count) + ")");
}

void LessonPlayer::HandOver(std::string_view why) {
  handedOver_ = true;
  queue_.clear();
  task_.reset();
  if (screen_ != nullptr) screen_->taskCaption.Hide();
  window_.SetTitle("QUORIX lesson: " + title_ + " (" + std::string(why) + ": the laboratory is yours)");
}

void LessonPlayer::HearLearner() {
  while (Playing() && inner_.KeyPressed() && !inner_.CloseRequested()) {
    const int code = inner_.ReadKey();
    if (code == platform::key::kExtended && inner_.ReadKey() == kScanF10) HandOver("stopped");
  }
}

bool LessonPlayer::ShowCaption(std::string_view text, std::string_view footer) {
  if (screen_ == nullptr) return true;
  screen_->caption.Show(text, footer);
  inner_.Describe(InWords(text) + " - " + std::string(footer));
  bool goOn = true;
  while (!inner_.CloseRequested()) {
    if (inner_.KeyPressed()) {
      const int code = inner_.ReadKey();
      if (code == platform::key::kExtended) {
        if (inner_.ReadKey() == kScanF10) {
          goOn = false;
          break;
        }
        continue;
      }
      if (code == ' ' || code == platform::key::kEnter) break;
      if (code == platform::key::kEsc) {
        goOn = false;
        break;
      }
      continue;
    }
    if (inner_.ReadMouse().buttons != 0) {
      while (inner_.ReadMouse().buttons != 0 && !inner_.CloseRequested()) inner_.WaitForInput(kLearnerPollMs);
      break;
    }
    inner_.WaitForInput(kLearnerPollMs);
  }
  screen_->caption.Hide();
  return goOn;
}

void LessonPlayer::Question(const script::Ask& ask) {
  ++asked_;
  gui::SelectionList& list = screen_->shell.selectionList();
  const gui::ViewRect home = list.Rect();
  screen_->caption.Show(ask.question, "Pick an answer from the list");
  std::string choices;
  for (const std::string& choice : ask.choices) choices += (choices.empty() ? "" : ", ") + choice;
  inner_.Describe("Question: " + InWords(ask.question) + " Choices: " + choices);
  const gui::ViewRect box = screen_->caption.Rect();
  list.SetPosition(box.x2 - gui::SelectionList::kWidth,
                   std::max(14, box.y1 - gui::SelectionList::kHeight - 2));
  learnersTurn_ = true;
  const std::string picked = list.PickFromSelection(ask.choices, ask.choices.size());
  learnersTurn_ = false;
  list.SetPosition(home.x1, home.y1);
  screen_->caption.Hide();
  if (picked.empty()) {
    HandOver("stopped");
    return;
  }
  const std::string& answer = ask.choices[ask.right];
  if (gui::WithoutTrailingBlanks(picked) == answer) {
    ++right_;
    if (!ShowCaption("Right: " + answer + ".", kGoOn)) HandOver("stopped");
  } else if (!ShowCaption("Not quite. The right answer:|" + answer, kGoOn)) {
    HandOver("stopped");
  }
}

void LessonPlayer::Finish() {
  std::string text = "The lesson is over.";
  if (asked_ > 0) {
    text += "|" + std::to_string(right_) + " of " + std::to_string(asked_) + " answers were right.";
  }
  if (tasksGiven_ > 0) {
    text += "|You did " + std::to_string(tasksByLearner_) + " of " + std::to_string(tasksGiven_) +
            " tasks yourself.";
  }
  text += "|The laboratory is yours now.";
  ShowCaption(text, kLast);
  HandOver("done");
}

void LessonPlayer::Caption(std::string_view text) {
  if (!ShowCaption(text, kGoOn)) HandOver("stopped");
}

void LessonPlayer::OutOfStep(const script::OutOfSync& error) {
  if (task_ && task_->handShows) {
    // The learner's own work got in the way of the lesson's: the task stays the learner's.
    queue_.clear();
    task_->handShows = false;
    ShowTask();
    ShowOverTask(std::string("The lesson's way does not fit from here (") + error.what() +
                 "): the rest is yours.");
    return;
  }
  ShowCaption(std::string("The lesson is out of step at ") + error.what() + ".", kLast);
  HandOver("stopped");
}

void LessonPlayer::Hand(const script::Action& input) {
  const bool box = screen_ != nullptr && screen_->watch.BoxShown();
  for (const PacedStep& step : PaceAction(input, mouse_, box, pace_)) queue_.push_back(step);
}

void LessonPlayer::Pause(int milliseconds) {
  queue_.push_back(PacedStep{PacedStep::Kind::Pause, 0, {}, milliseconds / std::max(pace_.speed, 1)});
}

// Steps are walked until one gives the hand something to do, the lesson
// ends or the learner takes over.
void LessonPlayer::NextSteps() {
  if (screen_ == nullptr || refilling_) return;
  refilling_ = true;
  begun_ = true;
  // A held step (a task's end before the program is back at its prompt) is
  // tried again at the program's next look.
  while (queue_.empty() && Playing()) {
    const script::Interpreter::Outcome outcome = walk_.Step();
    if (outcome == script::Interpreter::Outcome::Ended || outcome == script::Interpreter::Outcome::Held)
      break;
  }
  if (queue_.empty() && walk_.Ended() && Playing()) Finish();
  refilling_ = false;
}

void LessonPlayer::Settle(bool forUser) {
  while (Playing()) {
    if (queue_.empty()) {
      // The next step waits until the program has seen the hand's last move.
      if (!forUser || !mouseSeen_) return;
      NextSteps();
      if (queue_.empty()) return;
      continue;
    }
    const PacedStep& head = queue_.front();
    if (head.kind == PacedStep::Kind::Pause) {
      const std::int64_t now = NowMs();
      if (!pauseRunning_) {
        pauseRunning_ = true;
        pauseStart_ = now;
        pauseEnd_ = now + head.milliseconds;
      }
      // A clock that went back (midnight) ends the pause.
      if (now < pauseEnd_ && now >= pauseStart_) return;
      pauseRunning_ = false;
      queue_.pop_front();
      continue;
    }
    if (head.kind == PacedStep::Kind::Mouse) {
      // One step per look, so that a press is seen before its release.
      if (!mouseSeen_) return;
      mouse_ = head.mouse;
      mouse_.x = std::clamp(mouse_.x, minX_, maxX_);
      mouse_.y = std::clamp(mouse_.y, minY_, maxY_);
      window_.ShowPointerAt(mouse_.x, mouse_.y);
      mouseSeen_ = false;
      mouseNews_ = true;
      queue_.pop_front();
      continue;
    }
    return;  // a key waits to be read
  }
}

int LessonPlayer::MsToNextStep() {
  if (queue_.empty()) return kLearnerPollMs;
  const PacedStep& head = queue_.front();
  if (head.kind != PacedStep::Kind::Pause || !pauseRunning_) return 0;
  return static_cast<int>(std::clamp<std::int64_t>(pauseEnd_ - NowMs(), 0, kLearnerPollMs));
}

bool LessonPlayer::KeyPressed() {
  HearLearner();
  HearTaskKeys();
  JudgeLearnersTask();
  if (!learnerKeys_.empty()) return true;
  if (!Playing()) return inner_.KeyPressed();
  Settle(true);
  if (!Playing()) return inner_.KeyPressed();
  return inner_.CloseRequested() || (!queue_.empty() && queue_.front().kind == PacedStep::Kind::Key);
}

int LessonPlayer::ReadKey() {
  // The learner's key that a look showed the program before the lesson began.
  if (peekedLearnersKey_) {
    peekedLearnersKey_ = false;
    if (inner_.PeekKey()) return inner_.ReadKey();
  }
  while (true) {
    HearLearner();
    HearTaskKeys();
    if (!learnerKeys_.empty()) {
      const int code = learnerKeys_.front();
      learnerKeys_.pop_front();
      return code;
    }
    if (LearnersTask() && !inner_.CloseRequested()) {
      // The key the program waits for may be F8, F9 or F10, which are the task's.
      inner_.WaitForInput(kLearnerPollMs);
      continue;
    }
    if (!Playing()) return inner_.ReadKey();
    if (inner_.CloseRequested()) return platform::key::kEsc;
    // A program that waits for a key does not look at the mouse: the hand goes on without it.
    mouseSeen_ = true;
    Settle(true);
    if (!Playing()) continue;
    if (!queue_.empty() && queue_.front().kind == PacedStep::Kind::Key) {
      const int code = queue_.front().code;
      queue_.pop_front();
      return code;
    }
    inner_.WaitForInput(std::max(MsToNextStep(), 1));
  }
}

// A look that takes nothing: the hand's next key when it waits at the head,
// and no step is worked out for it.
std::optional<int> LessonPlayer::PeekKey() {
  HearTaskKeys();
  if (!learnerKeys_.empty()) return learnerKeys_.front();
  if (!Playing()) return inner_.PeekKey();
  // Until the first step the laboratory starts as ever: Space hurries the boot.
  if (!begun_) {
    const std::optional<int> key = inner_.PeekKey();
    peekedLearnersKey_ = key.has_value();
    return key;
  }
  if (!queue_.empty() && queue_.front().kind == PacedStep::Kind::Key) return queue_.front().code;
  return std::nullopt;
}

platform::MouseState LessonPlayer::ReadMouse() {
  if (!Playing()) return inner_.ReadMouse();
  inner_.ReadMouse();  // the real pointer's news is dropped while the hand works
  Settle(false);
  mouseSeen_ = true;
  mouseNews_ = false;
  waitedForLook_ = false;
  platform::MouseState seen = mouse_;
  if (inner_.CloseRequested()) seen.buttons = 0;
  return seen;
}

void LessonPlayer::SetMouseRange(int minX, int maxX, int minY, int maxY) {
  minX_ = std::min(minX, maxX);
  maxX_ = std::max(minX, maxX);
  minY_ = std::min(minY, maxY);
  maxY_ = std::max(minY, maxY);
  inner_.SetMouseRange(minX, maxX, minY, maxY);
}

void LessonPlayer::WaitForInput(int milliseconds) {
  HearLearner();
  HearTaskKeys();
  JudgeLearnersTask();
  if (!learnerKeys_.empty()) return;
  if (!Playing()) {
    inner_.WaitForInput(milliseconds);
    return;
  }
  Settle(true);
  const bool due = mouseNews_ || (!queue_.empty() && queue_.front().kind == PacedStep::Kind::Key);
  if (!Playing() || due || inner_.CloseRequested()) return;
  // A mouse step waits for the program's next look (once: a program that
  // does not look goes on without it); a pause for its end.
  if (!queue_.empty() && queue_.front().kind == PacedStep::Kind::Mouse) {
    if (!waitedForLook_) {
      waitedForLook_ = true;
      return;
    }
    mouseSeen_ = true;
    Settle(true);
    if (mouseNews_) return;
  }
  // A wait without a deadline (a menu, a list or a drag held by the hand)
  // sleeps until the hand's next step is due or the learner does something.
  const int untilNextStep = std::max(MsToNextStep(), 1);
  inner_.WaitForInput(milliseconds == platform::kNoDeadline
                          ? untilNextStep
                          : std::min(std::max(milliseconds, 0), untilNextStep));
  Settle(true);
}

}  // namespace quorix::lesson
