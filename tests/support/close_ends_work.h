#pragma once

#include "base/run_flags.h"
#include "gui/input_router.h"

namespace quorix::testing {

// Stands in for the shell's input routing on a lab without its shell: when
// the scripted input is used up the platform closes, and the running work
// is abandoned as the shell's Quit would have it. Everything but a key is
// ignored.
class CloseEndsWork : public gui::InputRouter {
 public:
  explicit CloseEndsWork(RunFlags& flags) : flags_(flags) {}
  bool Interrupted() const override { return flags_.Interrupted(); }
  void BeforeEditing(gui::Remember) override {}
  gui::AfterInput Route(gui::InputEnd end) override {
    if (end == gui::InputEnd::Closed) {
      flags_.quitRequested = true;
      flags_.eventPending = true;
    }
    return end == gui::InputEnd::Enter || Interrupted() ? gui::AfterInput::ReturnLine
                                                        : gui::AfterInput::KeepEditing;
  }
  gui::AfterInput RouteKey(platform::Keystroke) override {
    return Interrupted() ? gui::AfterInput::ReturnLine : gui::AfterInput::KeepEditing;
  }

 private:
  RunFlags& flags_;
};

}  // namespace quorix::testing
