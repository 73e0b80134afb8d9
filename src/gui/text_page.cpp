/*
 * Stores clipped lines and links each appended page behind the last; numbering restarts at 1 after
 * Clear.
 */
#include "gui/text_page.h"

namespace quorix::gui {

void TextPage::SetLine(int line, std::string_view text) {
  if (line < 1 || line > kLines) return;
  lines[static_cast<std::size_t>(line - 1)] = text.substr(0, kLineLength);
}

TextPage& TextPageChain::Append() {
  auto page = std::make_unique<TextPage>();
  if (!pages_.empty()) {
    TextPage& last = *pages_.back();
    page->prev = &last;
    page->number = last.number + 1;
    // The new page's next still points to itself, which ends the chain.
    last.next = page.get();
  }
  pages_.push_back(std::move(page));
  return *pages_.back();
}

void TextPageChain::Clear() { pages_.clear(); }

}  // namespace quorix::gui
