#include "app/script/interpreter.h"

#include <filesystem>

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

void Interpreter::Note(const ScriptStep& step) {
  if (const auto* title = std::get_if<Title>(&step.action)) {
    if (title_.empty()) title_ = title->text;
  }
  if (const auto* seed = std::get_if<Seed>(&step.action)) {
    if (!seed_) seed_ = seed->value;
  }
  if (Counted(step.action)) ++counted_;
}

void Interpreter::Advance() {
  if (Counted(steps_[next_].action)) ++countedBefore_;
  ++next_;
}

Interpreter::Outcome Interpreter::Step() {
  if (Ended()) return Outcome::Ended;
  const ScriptStep& step = steps_[next_];
  if (!IsInput(step.action) && !pacing_.AtUser()) return Outcome::Held;
  if (Counted(step.action)) pacing_.Begin(countedBefore_ + 1, counted_);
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
  Resolved resolved;
  try {
    resolved = resolver_->Resolve(named, step.line);
  } catch (const OutOfSync& error) {
    pacing_.OutOfStep(error);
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
  const std::filesystem::path file(open.file);
  const std::string name =
      platform::LaboratoryNameOfFile(file.filename().string()).value_or(file.stem().string());
  pacing_.OfferLaboratory(platform::LaboratoryFile{name, open.text});
  // Handed over as input is: the next step waits until the program has opened it.
  return Outcome::Handed;
}

}  // namespace quorix::script
