/*
 * Follows what the program shows and whether it waits for input by sitting in two call paths, the
 * transcript's and the input router's. The calls that come through update a few fields and are
 * then passed on, and the queries answer from those fields and from whether the machine is on. The
 * shell has to outlive the object, since the destructor still uses it to undo the hooks.
 */
#include "app/script/screen_watch.h"

#include <algorithm>

#include "lab/lab.h"
#include "shell/input_routing.h"
#include "shell/shell.h"

namespace quorix::script {

// The transcript sink in place is saved in before_ ahead of the redirection, or the destructor
// would have nothing to put back.
ScreenWatch::ScreenWatch(shell::Shell& shell, gui::TranscriptSink* next)
    : shell_(shell), lab_(shell.lab), next_(next), before_(shell.lab.toolkit.transcript) {
  lab_.toolkit.transcript = this;
  lab_.console().ConnectRouter(this);
}

ScreenWatch::~ScreenWatch() {
  lab_.console().ConnectRouter(&shell_.input());
  lab_.toolkit.transcript = before_;
}

// With the machine on, editing_ has to be set; with it off, a box or a list still stands in the
// way.
bool ScreenWatch::AtDesktop() const {
  // The switched-off PC serves the menus and the desktop in the main loop itself.
  return (editing_ || !shell_.session.machineOn) && !list_ && boxes_ == 0;
}

bool ScreenWatch::AtPrompt() const { return AtDesktop() && (commandLine_ || !shell_.session.machineOn); }

std::string_view ScreenWatch::Obstacle() const {
  if (list_) return "a selection list is shown";
  if (boxes_ > 0) return "a message box is shown";
  if (AtDesktop()) return "";
  return "the program is busy and does not wait at a prompt";
}

void ScreenWatch::ConsoleRow(std::string_view text) {
  if (next_ != nullptr) next_->ConsoleRow(text);
}

void ScreenWatch::MessageBoxShown(std::string_view line1, std::string_view line2, std::string_view line3) {
  ++boxes_;
  if (next_ != nullptr) next_->MessageBoxShown(line1, line2, line3);
}

void ScreenWatch::MessageBoxClosed() {
  // A close without a matching show leaves the count at 0, so the next box still counts as shown.
  boxes_ = std::max(boxes_ - 1, 0);
  if (next_ != nullptr) next_->MessageBoxClosed();
}

void ScreenWatch::ListShown(std::span<const std::string> lines) {
  gui::SelectionList::Lines shown;
  // Lines beyond the capacity of the copy are dropped from it, while next_ gets the whole span.
  std::copy_n(lines.begin(), std::min(lines.size(), shown.size()), shown.begin());
  list_ = shown;
  if (next_ != nullptr) next_->ListShown(lines);
}

void ScreenWatch::ListClosed() {
  list_.reset();
  if (next_ != nullptr) next_->ListClosed();
}

bool ScreenWatch::Interrupted() const { return shell_.input().Interrupted(); }

void ScreenWatch::BeforeEditing(gui::Remember remember) {
  shell_.input().BeforeEditing(remember);
  editing_ = true;
  commandLine_ = remember == gui::Remember::Yes;
}

gui::AfterInput ScreenWatch::Route(gui::InputEnd end) {
  // Cleared before the shell acts on the input, so that AtDesktop is false with the machine on
  // until the editor waits again. commandLine_ keeps its value, which counts for nothing while
  // editing_ is false.
  editing_ = false;
  return shell_.input().Route(end);
}

gui::AfterInput ScreenWatch::RouteKey(platform::Keystroke key) {
  editing_ = false;
  return shell_.input().RouteKey(key);
}

}  // namespace quorix::script
