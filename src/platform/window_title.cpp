/*
 * Builds the title afresh from the stored parts on each call; a message displaces them all.
 */
#include "platform/window_title.h"

namespace quorix::platform {

std::string WindowTitle::Text() const {
  if (!message_.empty()) return message_;
  std::string text = name_;
  if (silent_) text += " (no sound)";
  if (!hint_.empty()) text += " - " + hint_;
  return text;
}

}  // namespace quorix::platform
