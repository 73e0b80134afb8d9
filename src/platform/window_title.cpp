#include "platform/window_title.h"

namespace quorix::platform {

std::string WindowTitle::Text() const {
  std::string text = "QUORIX";
  if (silent_) text += " (no sound)";
  const std::string note = Note();
  if (!note.empty()) text += " - " + note;
  return text;
}

}  // namespace quorix::platform
