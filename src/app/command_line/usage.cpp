/*
 * Builds the pieces of a usage text and sorts single words for a program's own parser. The two
 * search texts take their places from the SearchedDataFiles they are given and keep its order.
 * Each piece ends in a newline, so a caller can join them as they are.
 */
#include "app/command_line/usage.h"

#include <algorithm>

namespace quorix::command_line {

std::string FormatOptions(std::span<const OptionHelp> options) {
  std::size_t width = 0;
  for (const OptionHelp& o : options) width = std::max(width, o.option.size());
  std::string text;
  for (const OptionHelp& o : options) {
    // The widest option gets two blanks after it and a shorter one more: beside "-h, --help" (10),
    // "--version" (9) gets 10 - 9 + 2 = 3, so both texts start after 14 characters.
    text += "  " + std::string(o.option) + std::string(width - o.option.size() + 2, ' ') +
            std::string(o.text) + '\n';
  }
  return text;
}

std::string DataSearchText(const platform::SearchedDataFiles& files) {
  std::string text =
      "The data files (virlist.txt, qrixhelp.DOC, qrixinfo.DOC, virus.pic) are each read\n"
      "from the first of these places that holds them; the current folder counts only\n"
      "when it holds virlist.txt, so a virus list of your own there wins:\n";
  for (const std::string& line : files.PlacesLooked()) text += "  " + line + '\n';
  const auto listFolder = files.Find("virlist.txt");
  text += listFolder ? "The virus list is read from " + listFolder->string() + ".\n"
                     : std::string("None of them holds virlist.txt now.\n");
  return text;
}

std::string LessonSearchText(const platform::SearchedDataFiles& files) {
  std::string text =
      "A lesson named without a folder (--lesson boot_virus) is NAME.qs of the first\n"
      "of these lessons folders that holds it:\n";
  const std::vector<std::string> places = files.LessonPlacesLooked();
  for (const std::string& line : places) text += "  " + line + '\n';
  if (places.empty()) text += "  (none is set)\n";
  return text;
}

WordKind SortWord(std::string_view word) {
  if (word == "--help" || word == "-h") return WordKind::Help;
  if (word == "--version") return WordKind::Version;
  // A lone "-" counts as an argument; the size test also keeps an empty word from being indexed.
  if (word.size() > 1 && word[0] == '-') return WordKind::OtherOption;
  return WordKind::Argument;
}

}  // namespace quorix::command_line
