#pragma once

#include <string>
#include <string_view>

namespace quorix::platform {

// What the window's title says, in one place for every backend: the
// program's name (or the lesson playing and its step), "(no sound)" while the
// laboratory runs silent, "(no sound: a tune is playing)" while it plays a
// tune nobody can hear, and after a dash the hint of what the user can do
// now. A message (a saved screenshot) is the whole title while it is set.
class WindowTitle {
 public:
  void SetName(std::string_view name) { name_ = name; }
  void SetSilent(bool silent) { silent_ = silent; }
  void SetUnheardTune(bool playing) { unheardTune_ = playing; }
  void SetHint(std::string_view hint) { hint_ = hint; }
  void SetMessage(std::string_view message) { message_ = message; }

  // "QUORIX", "QUORIX (no sound)", "QUORIX - Enter, Esc or a right click closes the
  // box", or the message.
  std::string Text() const;
  // The message, else the unheard tune and the hint: what the page shows
  // under the canvas.
  std::string Note() const;
  const std::string& Hint() const { return hint_; }

  bool operator==(const WindowTitle&) const = default;

 private:
  std::string name_ = "QUORIX";
  bool silent_ = false;
  bool unheardTune_ = false;
  std::string hint_;
  std::string message_;
};

}  // namespace quorix::platform
