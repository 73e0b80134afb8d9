/*
 * Finds one page of the help text, by number or by topic key, and copies it into a page record.
 * Each load reads the whole file again and scans it from the top for the page's start line;
 * nothing is kept between calls but the caller's record.
 */
#include "help/help_pages.h"

#include <array>
#include <string>
#include <utility>

#include "help/data_file.h"
#include "help/text_lines.h"

namespace quorix::help {
namespace {

constexpr std::array<std::pair<std::string_view, int>, 11> kTopicPages{{
    {topic::kScreenSetup, 1},
    {topic::kMouse, 8},
    {topic::kKeyboard, 10},
    {topic::kDisks, 11},
    {topic::kDosCommands, 12},
    {topic::kPrograms, 15},
    {topic::kQuorixMenu, 20},
    {topic::kStateMenu, 22},
    {topic::kVirusMenu, 23},
    {topic::kSettingsMenu, 27},
    {topic::kInfoMenu, 28},
}};

}  // namespace

int HelpTopicPage(std::string_view key) {
  for (const auto& [topic, page] : kTopicPages) {
    if (topic == key) return page;
  }
  return 0;
}

void ReadHelpPage(std::string_view contents, int number, gui::TextPage& page) {
  // The record is used again for page after page, so the old lines go first, even when the new
  // page is not found.
  for (int line = 1; line <= gui::TextPage::kLines; ++line) page.SetLine(line, {});
  page.prev = &page;
  page.next = &page;
  page.number = number;
  page.lineCount = 0;

  // Page 8 lies between the lines "8" and "9", so no text line of it may be just "9".
  const std::string start = std::to_string(number);
  const std::string end = std::to_string(number + 1);
  TextLines lines(contents);
  auto line = lines.Next();
  while (line && *line != start) line = lines.Next();
  if (!line) return;
  for (line = lines.Next(); line && *line != end; line = lines.Next()) {
    if (page.lineCount < gui::TextPage::kLines) page.SetLine(++page.lineCount, *line);
  }
}

int LoadHelpPage(platform::DataFiles& dataFiles, std::unique_ptr<gui::TextPage>& page, int number,
                 std::string_view key) {
  // The key counts only when number is 0: "maustasten" then gives page 8.
  const int n = number != 0 ? number : HelpTopicPage(key);
  const std::string contents = ReadOrStop(dataFiles, kHelpFileName);
  if (!page) page = std::make_unique<gui::TextPage>();
  ReadHelpPage(contents, n, *page);
  return kHelpPageCount;
}

}  // namespace quorix::help
