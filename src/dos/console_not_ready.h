#pragma once

#include "fsys/not_ready_dialogue.h"

namespace quorix::gui {
class ConsoleWindow;
}

namespace quorix::dos {

// The Not-ready question on the DOS console.
class ConsoleNotReady final : public fsys::NotReadyDialogue {
 public:
  explicit ConsoleNotReady(gui::ConsoleWindow& console) : console_(console) {}
  std::string Ask(char letter) override;

 private:
  gui::ConsoleWindow& console_;
};

}  // namespace quorix::dos
