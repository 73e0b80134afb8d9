#pragma once

#include <string>
#include <string_view>

#include "gui/text_page.h"

namespace quorix::help {

// Fills a chain of pages line by line, as the Info window's contents are
// made: 11 lines of at most 37 characters a page, a new page chained on when
// the last one is full.
class PageBuilder {
 public:
  explicit PageBuilder(gui::TextPageChain& chain) : chain_(chain) {}

  // The chain emptied, then one empty page numbered 1; the next line is 1.
  void StartInfoPages();
  // The first 37 characters of text on the next line. After a full page the
  // next page is chained on first, so that a chain never ends in a page that
  // nothing was written to unless ClearRestOfPage asks for it.
  void AddInfoLine(std::string_view text);
  // prefix + as much of text as fits in 35 characters, broken before the last
  // word that does not fit; the rest follows on lines indented by two blanks.
  // A word longer than 35 characters is cut after its 35th.
  void AddWrapped(std::string_view prefix, std::string_view text);
  // Empties the lines from the next one to 11. After a full page the empty
  // page that follows it is chained on (a listing of exactly 11 names shows
  // a second, empty page).
  void ClearRestOfPage();

  // The number (1 to 11) of the next free line of the last page; 1 after a full page.
  int InfoLine() const { return full_ ? 1 : line_; }
  bool LastPageFull() const { return full_; }
  int PageCount() const { return chain_.Count(); }

 private:
  void ChainOnIfFull();

  gui::TextPageChain& chain_;
  int line_ = 1;
  bool full_ = false;
};

// Every page of the chain released; the chain is empty after it.
inline void FreePages(gui::TextPageChain& chain) { chain.Clear(); }

}  // namespace quorix::help
