#include "help/page_builder.h"

namespace quorix::help {
namespace {

// Of a wrapped text, the part that goes on one line.
constexpr std::size_t kWrapWidth = 35;

}  // namespace

void PageBuilder::StartInfoPages() {
  chain_.Clear();
  chain_.Append();
  line_ = 1;
  full_ = false;
}

void PageBuilder::ChainOnIfFull() {
  if (chain_.Empty()) StartInfoPages();
  if (!full_) return;
  chain_.Append();
  line_ = 1;
  full_ = false;
}

void PageBuilder::AddInfoLine(std::string_view text) {
  ChainOnIfFull();
  chain_.Last()->SetLine(line_, text);
  chain_.Last()->lineCount = line_;
  if (line_ == gui::TextPage::kLines) {
    full_ = true;
  } else {
    ++line_;
  }
}

void PageBuilder::AddWrapped(std::string_view prefix, std::string_view text) {
  std::string rest(text);
  std::string lead(prefix);
  while (!rest.empty()) {
    std::string head = rest.substr(0, kWrapWidth);
    std::string tail = rest.size() > kWrapWidth ? rest.substr(kWrapWidth) : std::string();
    if (rest.size() > kWrapWidth) {
      // The word cut at the end of head goes over to the next line with the
      // rest; the blank before it is dropped. A word too long for any line
      // is cut where the line ends.
      const std::size_t blank = head.rfind(' ');
      if (blank != std::string::npos) {
        tail = head.substr(blank + 1) + tail;
        head.resize(blank);
      }
    }
    AddInfoLine(lead + head);
    rest = std::move(tail);
    lead = "  ";
  }
}

void PageBuilder::ClearRestOfPage() {
  ChainOnIfFull();
  gui::TextPage& last = *chain_.Last();
  for (int line = line_; line <= gui::TextPage::kLines; ++line) last.SetLine(line, {});
}

}  // namespace quorix::help
