#pragma once

#include <memory>
#include <string_view>

#include "gui/text_page.h"

namespace quorix {
class Lab;
}
namespace quorix::gui {
class PagedTextWindow;
}

namespace quorix::shell {

// What the Help window shows: one page of the help file at a time, read
// afresh into the one page record each time it is shown.
class HelpWindowContents {
 public:
  HelpWindowContents(Lab& lab, gui::PagedTextWindow& window) : lab_(lab), window_(window) {}
  HelpWindowContents(const HelpWindowContents&) = delete;
  HelpWindowContents& operator=(const HelpWindowContents&) = delete;

  // Page `number`, or the page of the topic key when number is 0; drawn
  // (and the window with it when it is hidden).
  void ShowTopic(int number, std::string_view key);
  // The window's U (-1) and D (+1) buttons move to the neighbouring page
  // number; page 1 and the last page stay where they are.
  void TurnPage(int delta);
  // A left click below the menu bar: the window's U and D buttons turn the
  // page, its close box hides it. Nothing while it is hidden.
  void ServeButtons();

  // None until the first page is shown.
  const gui::TextPage* ShownPage() const { return page_.get(); }
  int ShownNumber() const { return page_ ? page_->number : 0; }
  int PageCount() const { return pageCount_; }
  const gui::PagedTextWindow& Window() const { return window_; }

 private:
  Lab& lab_;
  gui::PagedTextWindow& window_;
  std::unique_ptr<gui::TextPage> page_;
  int pageCount_ = 0;
};

}  // namespace quorix::shell
