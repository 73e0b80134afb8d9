#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorix::gui {

// One page of the Help or Info window. Pages form a chain through prev and
// next; the first page's prev and the last page's next point to the page
// itself. The links never own: a TextPageChain owns every page of a chain.
struct TextPage {
  static constexpr int kLines = 11;
  static constexpr std::size_t kLineLength = 37;

  TextPage() = default;
  TextPage(const TextPage&) = delete;  // the links point at this very object
  TextPage& operator=(const TextPage&) = delete;

  const std::string& Line(int line) const { return lines[static_cast<std::size_t>(line - 1)]; }
  void SetLine(int line, std::string_view text);  // 1..11; cut to 37 characters

  std::array<std::string, kLines> lines;  // lines[0] is line 1
  TextPage* prev = this;
  TextPage* next = this;
  int lineCount = 0;  // kept by the page builders; the windows do not read it
  int number = 1;
};

// The owner of one chain of pages. Pages keep their addresses for the chain's
// lifetime, so the links and any page pointer a window holds stay valid until
// Clear or the chain's end.
class TextPageChain {
 public:
  TextPage& Append();  // a new last page, numbered after the others
  void Clear();
  bool Empty() const { return pages_.empty(); }
  int Count() const { return static_cast<int>(pages_.size()); }
  TextPage* First() { return pages_.empty() ? nullptr : pages_.front().get(); }
  TextPage* Last() { return pages_.empty() ? nullptr : pages_.back().get(); }

 private:
  std::vector<std::unique_ptr<TextPage>> pages_;
};

}  // namespace quorix::gui
