#include "app/lesson/lesson_player.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/lesson/lesson_record.h"
#include "app/lesson/lesson_screen.h"
#include "app/script/script_error.h"
#include "app/script/script_parser.h"
#include "gui/selection_list.h"

namespace quorix::lesson {
namespace {

constexpr int kScanF10 = 68;
constexpr int kLearnerPollMs = 1000;  // a caption's wait blocks this long between looks
constexpr std::string_view kLast = "Space: the end";
constexpr std::string_view kLastOrSave = "R: save my result   Space: the end";
constexpr std::string_view kYours = "The laboratory is yours.";
constexpr std::string_view kOn = "Space: on";
// Where the hand rests the pointer when it has been over the console, so
// that the console's text stays free: the desktop below the computer.
constexpr platform::MouseState kParked{380, 215, 0, 0};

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
      fileName_(fileName),
      title_(walk_.TitleText().empty() ? std::move(fileName) : walk_.TitleText()),
      pace_(pace) {
  if (walk_.SeedValue()) draws_.emplace(*walk_.SeedValue());
  window_.SetTitle("QUORIX lesson: " + title_);
}

// It stands here because the unique_ptr needs the whole of Screen, which the header only declares.
LessonPlayer::~LessonPlayer() = default;

// The program's own pauses (a tool's progress, a drive's noise) hear the
// learner too: F10 takes over at once, not when the work next asks for input.
void LessonPlayer::Wait(int milliseconds) {
  const std::int64_t end = NowMs() + std::max(milliseconds, 0);
  while (Playing() && !inner_.CloseRequested()) {
    const std::int64_t now = NowMs();
    // A clock that went back (midnight) ends the wait, as it ends a pause.
    if (now >= end || now < end - milliseconds) return;
    inner_.WaitForInput(static_cast<int>(end - now));
    inner_.ReadMouse();  // the real pointer's news is dropped while the hand works
    HearLearner();
  }
  const std::int64_t left = end - NowMs();
  if (left > 0 && left <= milliseconds) inner_.Wait(static_cast<int>(left));
}

std::int64_t LessonPlayer::NowMs() {
  const platform::HostDateTime now = inner_.Now();
  // 01:02:03.04 gives 3723040. The count falls back to 0 at midnight, so a later time can be the
  // smaller number.
  return ((now.hour * 60LL + now.minute) * 60 + now.second) * 1000 + now.hundredths * 10LL;
}

bool LessonPlayer::CaptionShown() const { return screen_ != nullptr && screen_->caption.Shown(); }

void LessonPlayer::Attach(shell::Shell& shell, gui::TranscriptSink* shown, const script::Record* record) {
  screen_ = std::make_unique<Screen>(shell, shown);
  walk_.ResolveNamesWith(&screen_->resolver);
  walk_.RecordTo(record);
}

void LessonPlayer::Detach() {
  walk_.ResolveNamesWith(nullptr);
  walk_.RecordTo(nullptr);
  screen_.reset();
}

std::uint32_t LessonPlayer::Random(std::uint32_t bound) {
  return draws_ ? draws_->Below(bound) : inner_.Random(bound);
}

// The lesson's draws follow from its seed alone, whatever the clock says.
void LessonPlayer::Reseed() {
  if (!draws_) inner_.Reseed();
}

void LessonPlayer::NoteBoxClosed() {
  if (learnersBox_ && screen_ != nullptr && !screen_->watch.BoxShown()) learnersBox_ = false;
}

void LessonPlayer::Begin(std::size_t number, std::size_t count) {
  window_.SetTitle("QUORIX lesson: " + title_ + " (step " + std::to_string(number) + " of " +
                   std::to_string(count) + ")");
}

void LessonPlayer::HandOver(std::string_view why) {
  if (!handedOver_ && record_ != nullptr && why != "done") {
    if (task_) record_->TaskEnded(task_->task.text, TaskOutcome::GivenUp);  // a task left open
    record_->Ended(LessonEnd::LearnerTookOver);
  }
  handedOver_ = true;
  learnersBox_ = false;
  queue_.clear();
  task_.reset();
  if (screen_ != nullptr) screen_->taskCaption.Hide();
  pauseRunning_ = false;
  // A menu the hand holds open closes: its button comes up where nothing is.
  releasePending_ = mouse_.buttons != 0;
  if (draws_) {
    draws_.reset();
    inner_.Reseed();
  }
  window_.SetTitle("QUORIX lesson: " + title_ + " (" + std::string(why) + ": the laboratory is yours)");
}

void LessonPlayer::HearLearner() {
  while (Playing() && inner_.KeyPressed() && !inner_.CloseRequested()) {
    const int code = inner_.ReadKey();
    if (code == platform::key::kExtended && inner_.ReadKey() == kScanF10) TakeOver();
  }
}

// The learner stopped the lesson: the screen says so too, as a full screen has no title.
void LessonPlayer::TakeOver() {
  HandOver("stopped");
  yoursPending_ = true;
  ShowYours();
}

// Once a menu the hand held has seen its button come up and closed.
void LessonPlayer::ShowYours() {
  if (!yoursPending_ || releasePending_) return;
  yoursPending_ = false;
  ShowCaption(kYours, kOn);
}

bool LessonPlayer::ShowCaption(std::string_view text, std::string_view footer, script::Bars bars,
                               LessonRecord* saver) {
  if (screen_ == nullptr) return true;
  lastCaption_ = text;
  screen_->caption.Show(text, footer, 0, bars);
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
      if (saver != nullptr && (code == 'r' || code == 'R')) {
        const std::string saved = std::string(text) + "|" + saver->SaveResult();
        lastCaption_ = saved;
        screen_->caption.Show(saved, kLast, 0, bars);
        inner_.Describe(InWords(saved) + " - " + std::string(kLast));
        continue;
      }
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

void LessonPlayer::Question(const script::Ask& ask, std::string_view why) {
  ++asked_;
  Lab& lab = screen_->shell.lab;
  gui::SelectionList& list = screen_->shell.selectionList();
  const gui::ViewRect home = list.Rect();
  const int lines = static_cast<int>(std::min<std::size_t>(ask.choices.size(), gui::SelectionList::kLines));
  lastCaption_ = ask.question;
  screen_->caption.Show(ask.question, "Pick an answer from the list", lines);
  std::string choices;
  for (const std::string& choice : ask.choices) choices += (choices.empty() ? "" : ", ") + choice;
  inner_.Describe("Question: " + InWords(ask.question) + " Choices: " + choices);
  list.ShowLines(lines);
  list.SetPosition(screen_->caption.ListPlace().x, screen_->caption.ListPlace().y);
  // The question's list is the lesson's, not the program's: no transcript hears it.
  gui::TranscriptSink* const transcript = lab.toolkit.transcript;
  lab.toolkit.transcript = nullptr;
  learnersTurn_ = true;
  const std::string picked = list.PickFromSelection(ask.choices, ask.choices.size());
  learnersTurn_ = false;
  lab.toolkit.transcript = transcript;
  list.ShowLines(gui::SelectionList::kLines);
  list.SetPosition(home.x1, home.y1);
  screen_->caption.Hide();
  if (picked.empty()) {
    TakeOver();
    return;
  }
  const std::string& answer = ask.choices[ask.right];
  const auto taken = std::find(ask.choices.begin(), ask.choices.end(), gui::WithoutTrailingBlanks(picked));
  if (record_ != nullptr && taken != ask.choices.end())
    record_->Answered(
        {ask.question, ask.choices, static_cast<std::size_t>(taken - ask.choices.begin()), ask.right});
  const bool right = gui::WithoutTrailingBlanks(picked) == answer;
  if (right) ++right_;
  std::string told = right ? (why.empty() ? "Right: " + answer + "." : std::string("Right."))
                           : "Not quite. The right answer:|" + answer;
  if (!why.empty()) told += "|" + std::string(why);
  if (!ShowCaption(told, kGoOn)) TakeOver();
}

void LessonPlayer::Finish() {
  std::string text = "The lesson is over.";
  if (asked_ > 0) {
    text += "|" + std::to_string(right_) + " of " + std::to_string(asked_) + " answers " +
            (right_ == 1 ? "was" : "were") + " right.";
  }
  if (tasksGiven_ > 0) {
    text += "|You did " + std::to_string(tasksByLearner_) + " of " + std::to_string(tasksGiven_) +
            " tasks yourself.";
  }
  text += "|The laboratory is yours now.";
  if (record_ != nullptr) record_->Ended(LessonEnd::LastStepPlayed);
  const bool offer = record_ != nullptr && record_->OffersSaving();
  ShowCaption(text, offer ? kLastOrSave : kLast, script::Bars::BreakLines, offer ? record_ : nullptr);
  HandOver("done");
}

void LessonPlayer::Caption(std::string_view text) {
  if (!ShowCaption(text, kGoOn)) TakeOver();
}

void LessonPlayer::OutOfStep(const script::OutOfSync& error) {
  if (task_ && task_->handShows) {
    // The learner's own work got in the way of the lesson's: the task stays the learner's.
    queue_.clear();
    task_->handShows = false;
    ShowTask();
    ShowOverTask("The lesson's way does not fit from here (" +
                 script::LineMessage(fileName_, error.line(), error.message()) + "): the rest is yours.");
    return;
  }
  // The message is quoted as it was written: a "|" in it is no line break.
  ShowCaption("The lesson is out of step at " +
                  script::LineMessage(fileName_, error.line(), error.message()) +
                  ". The laboratory is yours.",
              kLast, script::Bars::AsWritten);
  HandOver("stopped");
}

void LessonPlayer::Hand(const script::Action& input) {
  const bool box = screen_ != nullptr && screen_->watch.BoxShown();
  const platform::MouseState from = queue_.empty() ? mouse_ : queueEnd_;
  platform::MouseState end = from;
  for (const PacedStep& step : PaceAction(input, from, box, pace_)) {
    if (step.kind == PacedStep::Kind::Mouse) end = step.mouse;
    queue_.push_back(step);
  }
  queueEnd_ = end;
  // A hand that let go over the console moves out of its text.
  const auto* mouse = std::get_if<script::MouseAction>(&input);
  if (mouse != nullptr && end.buttons == 0 && screen_ != nullptr && OverConsole(end)) {
    const script::MouseAction away{script::MouseAction::Kind::Move, kParked.x, kParked.y, 0, 0, 1};
    for (const PacedStep& step : PaceAction(away, end, false, pace_)) queue_.push_back(step);
    queueEnd_ = kParked;
  }
}

bool LessonPlayer::OverConsole(const platform::MouseState& at) const {
  const gui::ViewRect& console = screen_->shell.lab.console();
  return console.x1 <= at.x && at.x <= console.x2 && console.y1 <= at.y && at.y <= console.y2;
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
  // A laboratory handed over (@open) is opened before the next step; a held
  // step (a task's end before the program is back at its prompt) is tried
  // again at the program's next look.
  while (queue_.empty() && !prepared_ && Playing()) {
    const script::Interpreter::Outcome outcome = walk_.Step();
    if (outcome == script::Interpreter::Outcome::Ended || outcome == script::Interpreter::Outcome::Held)
      break;
  }
  if (queue_.empty() && !prepared_ && walk_.Ended() && Playing()) Finish();
  refilling_ = false;
}

// Takes due entries off the front until one has to wait. ReadMouse passes false: a mere look at
// the mouse uses what is queued but starts no new lesson step.
void LessonPlayer::Settle(bool forUser) {
  while (Playing()) {
    if (queue_.empty()) {
      // The next step waits until the program has seen the hand's last move.
      if (!forUser || !mouseSeen_) return;
      NextSteps();
      // Nothing was added, for instance without a screen, and another round would find the same.
      if (queue_.empty()) return;
      continue;
    }
    const PacedStep& head = queue_.front();
    if (head.kind == PacedStep::Kind::Pause) {
      const std::int64_t now = NowMs();
      // A pause runs from the moment it is first seen at the head, not from when it was queued.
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
      // mouseSeen_ holds back the next mouse step, and mouseNews_ makes WaitForInput return at
      // once so that the program can look.
      mouseSeen_ = false;
      mouseNews_ = true;
      queue_.pop_front();
      continue;
    }
    return;  // a key waits to be read
  }
}

// 0 means that there is no clock to wait for: a key, a mouse step or a pause not yet started. A
// running pause gives its rest, at most 1000.
int LessonPlayer::MsToNextStep() {
  if (queue_.empty()) return kLearnerPollMs;
  const PacedStep& head = queue_.front();
  if (head.kind != PacedStep::Kind::Pause || !pauseRunning_) return 0;
  return static_cast<int>(std::clamp<std::int64_t>(pauseEnd_ - NowMs(), 0, kLearnerPollMs));
}

bool LessonPlayer::KeyPressed() {
  ShowYours();
  NoteBoxClosed();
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
    NoteBoxClosed();
    HearLearner();
    ShowYours();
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
  NoteBoxClosed();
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
  NoteBoxClosed();
  if (releasePending_) {
    // The button the hand held comes up once, where no menu item is.
    releasePending_ = false;
    mouse_ = kParked;
    window_.ShowPointerAt(mouse_.x, mouse_.y);
    inner_.ReadMouse();
    return mouse_;
  }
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
  NoteBoxClosed();
  HearLearner();
  if (releasePending_) return;  // the program is to see the button come up first
  ShowYours();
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
