#include "app/script/interpreter.h"

#include <utility>

#include "app/script/clock_text.h"
#include "app/script/hand.h"
#include "app/script/script_error.h"
#include "app/script/step_resolver.h"
#include "app/script/transcript_output.h"
#include "gui/paged_text_window.h"
#include "platform/laboratory_name.h"
#include "platform/png_writer.h"
#include "platform/text_output.h"
#include "shell/info/help_window_contents.h"
#include "shell/info/info_window_contents.h"

namespace quorix::script {

Interpreter::Interpreter(std::vector<ScriptStep> steps, Pacing& pacing) : pacing_(pacing) {
  Append(std::move(steps));
}

void Interpreter::Append(std::vector<ScriptStep> steps) {
  for (ScriptStep& step : steps) {
    Note(step);
    steps_.push_back(std::move(step));
  }
}

namespace {

// What a learner does not see as a step of its own.
bool Counted(const Action& action) {
  return !std::holds_alternative<Title>(action) && !std::holds_alternative<Seed>(action) &&
         !std::holds_alternative<Why>(action);
}

}  // namespace

// Each step is noted as it comes: a task's worked solution and its @done
// are found here, from the steps themselves.
void Interpreter::Note(const ScriptStep& step) {
  const std::size_t at = steps_.size();
  doneOf_.push_back(kNoDone);
  if (const auto* title = std::get_if<Title>(&step.action)) {
    if (title_.empty()) title_ = title->text;
  }
  if (const auto* seed = std::get_if<Seed>(&step.action)) {
    if (!seed_) seed_ = seed->value;
  }
  if (noting_) {
    number_.push_back(0);
    if (std::holds_alternative<Done>(step.action)) {
      doneOf_[*noting_] = at;
      noting_.reset();
    }
    return;
  }
  if (std::holds_alternative<Task>(step.action)) noting_ = at;
  number_.push_back(Counted(step.action) ? ++counted_ : 0);
}

Interpreter::Outcome Interpreter::Step() {
  if (Ended()) return Outcome::Ended;
  const ScriptStep& step = steps_[next_];
  if (!IsInput(step.action) && !pacing_.AtUser()) return Outcome::Held;
  if (number_[next_] != 0) pacing_.Begin(number_[next_], counted_);
  return std::visit([&](const auto& action) { return Carry(step, action); }, step.action);
}

// Input: the hand carries it out as the program asks.

Interpreter::Outcome Interpreter::HandOn(const Action& input) {
  Advance();
  pacing_.Hand(input);
  return Outcome::Handed;
}

Interpreter::Outcome Interpreter::Carry(const ScriptStep& step, const TypeText&) {
  return HandOn(step.action);
}
Interpreter::Outcome Interpreter::Carry(const ScriptStep& step, const PressKey&) {
  return HandOn(step.action);
}
Interpreter::Outcome Interpreter::Carry(const ScriptStep& step, const MouseAction&) {
  return HandOn(step.action);
}
Interpreter::Outcome Interpreter::Carry(const ScriptStep& step, const WaitTime&) {
  return HandOn(step.action);
}

// Named steps: worked out from what the screen shows now. A @pick that
// turns the list's pages stays the next step until its line shows.

template <class NamedStep>
Interpreter::Outcome Interpreter::Named(const ScriptStep& step, const NamedStep& named) {
  if (resolver_ == nullptr) throw ScriptError(step.line, "named steps need the whole program");
  const Resolved resolved = resolver_->Resolve(named, step.line);
  if (const std::optional<std::string> why = resolver_->TakeOutOfStep()) {
    pacing_.OutOfStep(OutOfSync(step.line, *why));
    return Outcome::CarriedOut;
  }
  if (resolved.done) Advance();
  for (const Action& part : resolved.input) pacing_.Hand(part);
  return resolved.input.empty() ? Outcome::CarriedOut : Outcome::Handed;
}

Interpreter::Outcome Interpreter::Carry(const ScriptStep& step, const ChooseMenu& menu) {
  return Named(step, menu);
}
Interpreter::Outcome Interpreter::Carry(const ScriptStep& step, const PickLine& pick) {
  return Named(step, pick);
}
Interpreter::Outcome Interpreter::Carry(const ScriptStep& step, const HandleFloppy& floppy) {
  return Named(step, floppy);
}
Interpreter::Outcome Interpreter::Carry(const ScriptStep& step, const RightClick& click) {
  return Named(step, click);
}
Interpreter::Outcome Interpreter::Carry(const ScriptStep& step, const TurnToPage& turn) {
  return Named(step, turn);
}

// A box is closed as the one before it was, however many Trace Mode and the
// draws show: @close all stays the next step while a box waits.
Interpreter::Outcome Interpreter::Carry(const ScriptStep& step, const CloseBox& close) {
  if (resolver_ == nullptr) throw ScriptError(step.line, "@close needs the whole program");
  if (!resolver_->BoxWaits()) {
    if (!close.all) {
      pacing_.OutOfStep(OutOfSync(step.line, "no message or trace box waits to be closed"));
      return Outcome::CarriedOut;
    }
    Advance();
    return Outcome::CarriedOut;
  }
  if (!close.all) Advance();
  pacing_.CloseBox();
  return Outcome::Handed;
}

// What a scripted run prints or saves; a window passes over it.

Interpreter::Outcome Interpreter::Carry(const ScriptStep&, const ShowScreen&) {
  Advance();
  if (record_ != nullptr) record_->out.Write(ScreenText(record_->console));
  return Outcome::CarriedOut;
}

Interpreter::Outcome Interpreter::Carry(const ScriptStep&, const ShowWindowPage& show) {
  Advance();
  if (record_ == nullptr) return Outcome::CarriedOut;
  if (show.window == ShowWindowPage::Window::Info && record_->info != nullptr) {
    const shell::InfoWindowContents& info = *record_->info;
    record_->out.Write(WindowPageText("info", info.Window(), info.ShownNumber(), info.PageCount()));
  } else if (show.window == ShowWindowPage::Window::Help && record_->help != nullptr) {
    const shell::HelpWindowContents& help = *record_->help;
    record_->out.Write(WindowPageText("help", help.Window(), help.ShownNumber(), help.PageCount()));
  }
  return Outcome::CarriedOut;
}

Interpreter::Outcome Interpreter::Carry(const ScriptStep& step, const SaveScreenshot& shot) {
  Advance();
  if (record_ == nullptr) return Outcome::CarriedOut;
  std::string error = "no screen is attached";
  if (record_->screen == nullptr || !platform::SavePng(*record_->screen, shot.file, &error)) {
    throw ScriptError(step.line, "cannot save the screenshot " + shot.file + ": " + error);
  }
  return Outcome::CarriedOut;
}

Interpreter::Outcome Interpreter::Carry(const ScriptStep&, const SetClock& clock) {
  Advance();
  pacing_.SetClock(ToHostDateTime(clock.time));
  return Outcome::CarriedOut;
}

// A lesson's own steps.

Interpreter::Outcome Interpreter::Carry(const ScriptStep&, const Say& say) {
  Advance();
  if (record_ != nullptr) record_->out.Write("[say] " + say.text + '\n');
  pacing_.Caption(say.text);
  return Outcome::CarriedOut;
}

Interpreter::Outcome Interpreter::Carry(const ScriptStep&, const Ask& ask) {
  Advance();
  // A scripted run takes the right choice, so that a lesson's transcript stays fixed.
  if (record_ != nullptr)
    record_->out.Write("[ask] " + ask.question + " -> " + ask.choices[ask.right] + '\n');
  // The explanation that follows the question is shown with its answer.
  const Why* why = Ended() ? nullptr : std::get_if<Why>(&steps_[next_].action);
  pacing_.Question(ask, why != nullptr ? std::string_view(why->text) : std::string_view{});
  return Outcome::CarriedOut;
}

// Shown with the answer of the question before it; the transcript has its own line.
Interpreter::Outcome Interpreter::Carry(const ScriptStep&, const Why& why) {
  Advance();
  if (record_ != nullptr) record_->out.Write("[why] " + why.text + '\n');
  return Outcome::CarriedOut;
}

// The seed draws from the start (ScriptSeed); as a step it does nothing.
Interpreter::Outcome Interpreter::Carry(const ScriptStep&, const Seed&) {
  Advance();
  return Outcome::CarriedOut;
}

Interpreter::Outcome Interpreter::Carry(const ScriptStep&, const Pause& pause) {
  Advance();
  pacing_.Pause(pause.milliseconds);
  return Outcome::CarriedOut;
}

// The title names the lesson from the start (Title()); as a step it does nothing.
Interpreter::Outcome Interpreter::Carry(const ScriptStep&, const Title&) {
  Advance();
  return Outcome::CarriedOut;
}

// A prepared laboratory: the shell opens it as it opens a dropped one, once
// the program waits for the user.
Interpreter::Outcome Interpreter::Carry(const ScriptStep&, const OpenLaboratory& open) {
  if (!pacing_.AtUser()) return Outcome::Held;
  Advance();
  pacing_.OfferLaboratory(platform::LaboratoryFile{platform::LaboratoryNameOfPath(open.file), open.text});
  // Handed over as input is: the next step waits until the program has opened it.
  return Outcome::Handed;
}

}  // namespace quorix::script

namespace quorix::script {

// A task: the learner's, or walked through its worked solution.

// A task whose @done never came (only a caller that edits the parsed steps
// makes one) has its worked solution run to the end.
std::size_t Interpreter::DoneOf(std::size_t task) const {
  return doneOf_[task] == kNoDone ? steps_.size() : doneOf_[task];
}

const Task* Interpreter::OpenTask() const { return task_ ? &std::get<Task>(steps_[*task_].action) : nullptr; }

void Interpreter::ShowSolution() {
  if (task_) next_ = *task_ + 1;
}

void Interpreter::FinishTask() {
  if (!task_) return;
  next_ = DoneOf(*task_) + 1;
  task_.reset();
}

Interpreter::Outcome Interpreter::Carry(const ScriptStep&, const Task& task) {
  task_ = next_;
  Advance();
  if (record_ != nullptr) record_->out.Write("[task] " + task.text + '\n');
  if (pacing_.StartTask(task) == Pacing::TaskPlay::Learner) next_ = DoneOf(*task_);
  return Outcome::CarriedOut;
}

// The parser gathers both into their task: a walk never meets one.
Interpreter::Outcome Interpreter::Carry(const ScriptStep&, const Check&) {
  Advance();
  return Outcome::CarriedOut;
}
Interpreter::Outcome Interpreter::Carry(const ScriptStep&, const Hint&) {
  Advance();
  return Outcome::CarriedOut;
}

Interpreter::Outcome Interpreter::Carry(const ScriptStep& step, const Done&) {
  const Task* task = OpenTask();
  if (task == nullptr) throw ScriptError(step.line, "@done without a @task");
  if (pacing_.EndTask(*task, step.line) == Pacing::TaskEnd::Waiting) return Outcome::Held;
  if (record_ != nullptr) record_->out.Write("[done] " + task->text + '\n');
  FinishTask();
  return Outcome::CarriedOut;
}

}  // namespace quorix::script
