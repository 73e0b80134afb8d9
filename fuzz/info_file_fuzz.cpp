// The information topic reader on any bytes: the two topics the Info window
// asks for and the key the first line names are read into chains of pages
// that are linked, numbered 1 to n, as many as the function says, no more
// than the file's lines can fill, and hold only lines from the file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fail.h"
#include "fuzz_target.h"
#include "help/info_topics.h"
#include "help/text_lines.h"
#include "platform/text_output.h"
#include "text_pages.h"

namespace {

using quorix::fuzz::Fail;

void CheckChain(quorix::gui::TextPageChain& pages, int count, std::string_view contents,
                std::string_view key) {
  if (count != pages.Count()) Fail("a page count that is not the chain's", key);
  if (count == 0) return;
  // A page holds 11 lines of the file; only the last may hold fewer.
  const auto lines = static_cast<std::size_t>(std::count(contents.begin(), contents.end(), '\n')) + 1;
  if (static_cast<std::size_t>(count) > lines / quorix::gui::TextPage::kLines + 1)
    Fail("more pages than the file has lines for", key);
  quorix::gui::TextPage* page = pages.First();
  if (page->prev != page) Fail("the first page has a page before it", key);
  for (int number = 1;; ++number) {
    if (page->number != number) Fail("pages not numbered 1 to n", key);
    quorix::fuzz::CheckTextPage(*page, contents, key);
    if (page->next == page) {
      if (page != pages.Last() || number != count) Fail("the chain ends before its last page", key);
      return;
    }
    if (page->next->prev != page) Fail("a page whose next page does not link back", key);
    page = page->next;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorix;
  const std::string_view contents(reinterpret_cast<const char*>(data), size);
  help::TextLines lines(contents);
  const std::string firstLine(lines.Next().value_or(std::string_view{}));
  for (const std::string_view key :
       {help::kFeaturesTopic, help::kProtectionTopic, std::string_view(firstLine)}) {
    gui::TextPageChain pages;
    platform::TextCollector textOutput;
    const int count = help::ReadInfoTopic(contents, key, pages, textOutput);
    CheckChain(pages, count, contents, key);
    const std::string said = textOutput.text();
    if (!said.empty() && said != std::string(help::kCorruptedMessage) + "\n")
      fuzz::Fail("the text output says something else than the one message", key);
  }
  return 0;
}
