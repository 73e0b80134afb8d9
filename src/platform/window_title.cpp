/*
 * Builds the window's title and a separate note from the same state; a message, while there is
 * one, replaces both.
 */
#include "platform/window_title.h"

namespace quorix::platform {

std::string WindowTitle::Text() const {
  if (!message_.empty()) return message_;
  std::string text = name_;
  if (unheardTune_) {
    text += " (no sound: a tune is playing)";
  } else if (silent_) {
    text += " (no sound)";
  }
  if (!hint_.empty()) text += " - " + hint_;
  return text;
}

std::string WindowTitle::Note() const {
  if (!message_.empty()) return message_;
  // Silence without an unheard tune is left to the title.
  if (!unheardTune_) return hint_;
  std::string note = "No sound: a tune is playing";
  if (!hint_.empty()) note += " - " + hint_;
  return note;
}

}  // namespace quorix::platform
