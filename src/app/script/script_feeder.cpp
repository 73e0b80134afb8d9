/*
 * Turns parsed script steps into queued keys, mouse states and waits, step by step as Refill is
 * called. Input steps go straight to Queue, named steps pass through the resolver first, and the
 * others are carried out in a loop until input turns up or the program is not waiting for the
 * user. next_ marks the step to do, and pushed_ carries the mouse position and buttons from one
 * queued step to the next.
 */
#include "app/script/script_feeder.h"

#include <ostream>
#include <string>
#include <type_traits>
#include <utility>

#include "app/script/clock_text.h"
#include "app/script/script_error.h"
#include "app/script/step_resolver.h"
#include "app/script/transcript_output.h"
#include "gui/paged_text_window.h"
#include "platform/headless/headless_platform.h"
#include "platform/png_writer.h"
#include "shell/info/help_window_contents.h"
#include "shell/info/info_window_contents.h"

namespace quorix::script {

ScriptFeeder::ScriptFeeder(std::vector<ScriptStep> steps, platform::HeadlessPlatform& platform,
                           const gui::TextWindow& console, std::ostream& out)
    : steps_(std::move(steps)),
      platform_(platform),
      console_(console),
      out_(out),
      pushed_(platform.CurrentMouse()) {}

// True does not promise that something was queued: a step held back leaves next_ alone, returns
// true and is tried again at the next call. Steps that act at once at the end of the script are
// run before false is returned.
bool ScriptFeeder::Refill() {
  while (next_ < steps_.size()) {
    const ScriptStep& step = steps_[next_];
    const Action& action = step.action;
    const bool input = std::holds_alternative<TypeText>(action) || std::holds_alternative<PressKey>(action) ||
                       std::holds_alternative<MouseAction>(action) ||
                       std::holds_alternative<WaitTime>(action);
    // Held back, and all behind it, until the program waits for the user.
    if (!input && !platform_.AsksForUser()) return true;
    if (input) {
      ++next_;
      Queue(action);
      return true;
    }
    if (IsNamedStep(action)) {
      if (resolver_ == nullptr) throw ScriptError(step.line, "named steps need the whole program");
      const Resolved resolved = resolver_->Resolve(step);
      // A step that is not done keeps its place, so the next call resolves it again; the input it
      // gave so far is queued either way.
      if (resolved.done) ++next_;
      for (const Action& part : resolved.input) Queue(part);
      return true;
    }
    ++next_;
    CarryOut(step);
  }
  return false;
}

bool ScriptFeeder::CarryOut(const ScriptStep& step) {
  const Action& action = step.action;
  if (std::holds_alternative<ShowScreen>(action)) {
    WriteScreen(out_, console_);
  } else if (const auto* page = std::get_if<ShowWindowPage>(&action)) {
    if (page->window == ShowWindowPage::Window::Info && info_ != nullptr) {
      WriteWindowPage(out_, "info", info_->Window(), info_->ShownNumber(), info_->PageCount());
    } else if (page->window == ShowWindowPage::Window::Help && help_ != nullptr) {
      WriteWindowPage(out_, "help", help_->Window(), help_->ShownNumber(), help_->PageCount());
    }
  } else if (const auto* shot = std::get_if<SaveScreenshot>(&action)) {
    const platform::Framebuffer* screen = platform_.AttachedScreen();
    std::string error = "no screen is attached";
    if (screen == nullptr || !platform::SavePng(*screen, shot->file, &error)) {
      throw ScriptError(step.line, "cannot save the screenshot " + shot->file + ": " + error);
    }
  } else if (const auto* clock = std::get_if<SetClock>(&action)) {
    platform_.SetClock(ToHostDateTime(clock->time));
  } else if (const auto* say = std::get_if<Say>(&action)) {
    out_ << "[say] " << say->text << '\n';
  } else if (const auto* ask = std::get_if<Ask>(&action)) {
    // A scripted run takes the right choice, so that a lesson's transcript stays fixed.
    out_ << "[ask] " << ask->question << " -> " << ask->choices[ask->right] << '\n';
  } else if (!std::holds_alternative<Pause>(action) && !std::holds_alternative<Title>(action)) {
    return false;
  }
  return true;
}

// next_ is an index, so it stays right when the vector grows, and a feeder that had run out goes
// on with the first new step.
void ScriptFeeder::Append(std::vector<ScriptStep> steps) {
  for (auto& step : steps) steps_.push_back(std::move(step));
}

// Records the state as queued, not as the program has read it, so that later moves and releases
// build on the steps queued before them.
void ScriptFeeder::PushMouse(int x, int y, std::uint8_t buttons) {
  pushed_ = platform::MouseState{x, y, buttons};
  platform_.PushMouse(x, y, buttons);
}

void ScriptFeeder::Queue(const Action& action) {
  if (const auto* type = std::get_if<TypeText>(&action)) {
    platform_.PushText(type->cp437);
    if (type->enter) platform_.PushKey(platform::key::kEnter);
  } else if (const auto* press = std::get_if<PressKey>(&action)) {
    for (int i = 0; i < press->count; ++i) {
      // The whole sequence is repeated, not each code: codes 0 and 72 with a count of 2 are queued
      // as 0, 72, 0, 72.
      for (const int code : press->codes) platform_.PushKey(code);
    }
  } else if (const auto* wait = std::get_if<WaitTime>(&action)) {
    platform_.PushWait(wait->milliseconds);
  } else if (const auto* mouse = std::get_if<MouseAction>(&action)) {
    using Kind = MouseAction::Kind;
    switch (mouse->kind) {
      case Kind::Click:
        PushMouse(mouse->x, mouse->y, mouse->button);
        PushMouse(mouse->x, mouse->y, 0);
        break;
      case Kind::Press:
        PushMouse(mouse->x, mouse->y, mouse->button);
        break;
      case Kind::Move:
        // Held buttons stay down: a press of button 1 at 10,20 and a move to 30,40 queue (10,20,1)
        // and (30,40,1); a release then queues (30,40,0).
        PushMouse(mouse->x, mouse->y, pushed_.buttons);
        break;
      case Kind::Release:
        PushMouse(pushed_.x, pushed_.y, 0);
        break;
      case Kind::Drag:
        // The mouse reaches the start with its buttons unchanged before the left button goes down
        // there.
        PushMouse(mouse->x, mouse->y, pushed_.buttons);
        PushMouse(mouse->x, mouse->y, 1);
        PushMouse(mouse->toX, mouse->toY, 1);
        PushMouse(mouse->toX, mouse->toY, 0);
        break;
    }
  }
}

}  // namespace quorix::script
