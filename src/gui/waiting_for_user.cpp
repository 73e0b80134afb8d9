/*
 * Swaps the pointer shape and, when a hint is given, the title hint for the object's lifetime, so
 * waits nested in scopes unwind in reverse order.
 */
#include "gui/waiting_for_user.h"

#include "gui/mouse.h"
#include "gui/toolkit.h"

namespace quorix::gui {

WaitingForUser::WaitingForUser(Toolkit& toolkit, std::string_view titleHint)
    : toolkit_(toolkit), shapeBefore_(toolkit.mouse.MouseCursor()), hinted_(!titleHint.empty()) {
  // The initialiser list has already saved the old shape, so this overwrite loses nothing.
  toolkit_.mouse.SetMouseCursor(ArrowCursor);
  if (hinted_) {
    hintBefore_ = toolkit_.titleHint;
    toolkit_.titleHint = titleHint;
    toolkit_.platform.SetTitleHint(titleHint);
  }
}

WaitingForUser::~WaitingForUser() {
  toolkit_.mouse.SetMouseCursor(shapeBefore_);
  if (hinted_) {
    toolkit_.titleHint = hintBefore_;
    toolkit_.platform.SetTitleHint(hintBefore_);
  }
}

}  // namespace quorix::gui
