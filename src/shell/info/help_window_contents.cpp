#include "shell/info/help_window_contents.h"

#include <algorithm>

#include "gui/paged_text_window.h"
#include "help/help_pages.h"
#include "lab/lab.h"

namespace quorix::shell {

void HelpWindowContents::ShowTopic(int number, std::string_view key) {
  pageCount_ = help::LoadHelpPage(lab_.dataFiles(), page_, number, key);
  window_.LoadPage(*page_);
  // Page 0 (the virus picture's) sits at the top of the slider with page 1.
  window_.ShowPage(std::max(1, page_->number), pageCount_);
}

void HelpWindowContents::TurnPage(int delta) {
  if (!page_ || !window_.Visible()) return;
  // From page 0 either button leads to page 1.
  const int target = std::clamp(page_->number + delta, 1, pageCount_);
  if (target == page_->number) return;
  ShowTopic(target, {});
}

void HelpWindowContents::ServeButtons() {
  if (const int delta = window_.HandleClick(); delta != 0) TurnPage(delta);
}

}  // namespace quorix::shell
