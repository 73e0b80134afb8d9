#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "gui/input_router.h"
#include "gui/selection_list.h"
#include "gui/toolkit.h"

namespace quorix {
class Lab;
}
namespace quorix::shell {
class Shell;
}

namespace quorix::script {

// What the program shows the user and where it waits, as a named step needs
// to know it: the selection list and its lines, a message box, and whether
// the console's line editor waits with the menus and the desktop served.
// It stands between the toolkit and the transcript (passing every row, box
// and list on) and between the console and the shell's input routing, from
// construction to destruction.
class ScreenWatch : public gui::TranscriptSink, public gui::InputRouter {
 public:
  // `next` hears everything shown; none for a run that prints nothing.
  ScreenWatch(shell::Shell& shell, gui::TranscriptSink* next);
  ~ScreenWatch() override;
  ScreenWatch(const ScreenWatch&) = delete;
  ScreenWatch& operator=(const ScreenWatch&) = delete;

  // The lines of the selection list shown now, if one is.
  const std::optional<gui::SelectionList::Lines>& ShownList() const { return list_; }
  bool BoxShown() const { return boxes_ > 0; }
  // The menus and the desktop answer the next input: the line editor waits
  // (or the PC is off) and no box or list is in front.
  bool AtDesktop() const;
  // As AtDesktop, and the line editor waits for a command line at the DOS
  // prompt (not for a program's answer): whatever the user did last is over.
  bool AtPrompt() const;
  // What stands in the way of the menus and the desktop, for a message.
  std::string_view Obstacle() const;

  // TranscriptSink
  void ConsoleRow(std::string_view text) override;
  void MessageBoxShown(std::string_view line1, std::string_view line2, std::string_view line3) override;
  void MessageBoxClosed() override;
  void ListShown(std::span<const std::string> lines) override;
  void ListClosed() override;

  // InputRouter
  bool Interrupted() const override;
  void BeforeEditing(gui::Remember remember) override;
  gui::AfterInput Route(gui::InputEnd end) override;
  gui::AfterInput RouteKey(platform::Keystroke key) override;

 private:
  shell::Shell& shell_;
  Lab& lab_;
  gui::TranscriptSink* next_;
  gui::TranscriptSink* before_;
  std::optional<gui::SelectionList::Lines> list_;
  int boxes_ = 0;
  bool editing_ = false;
  bool commandLine_ = false;  // the line being edited is the DOS prompt's
};

}  // namespace quorix::script
