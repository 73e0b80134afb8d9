/*
 * Checks one page of text against the limits of its window and against the file it came from,
 * reporting each breach to Fail.
 */
#include "text_pages.h"

#include <algorithm>
#include <string>

#include "fail.h"

namespace quorix::fuzz {

void CheckTextPage(const gui::TextPage& page, std::string_view contents, std::string_view what) {
  if (page.lineCount < 0 || page.lineCount > gui::TextPage::kLines)
    Fail("a line count outside 0 to 11", what);
  for (const std::string& line : page.lines) {
    if (line.size() > gui::TextPage::kLineLength) Fail("a line longer than 37 characters", what);
    const bool control = std::any_of(line.begin(), line.end(), [](char c) {
      // Without the cast, a signed char of 0x80 or more would be negative and count as below 0x20.
      const auto byte = static_cast<unsigned char>(c);
      return byte < 0x20 || byte == 0x7F;
    });
    if (control) Fail("a control byte on a page", what);
    if (contents.find(line) == std::string_view::npos) Fail("a line that is not in the file", what);
  }
}

}  // namespace quorix::fuzz
