#include "dos/command_line.h"

#include <algorithm>
#include <utility>

#include "base/upper_case.h"
#include "dos/dos.h"

namespace quorix::dos {
namespace {

void TrimLeadingBlanks(std::string& text) {
  text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
}

void TrimBlanks(std::string& text) {
  TrimLeadingBlanks(text);
  text.erase(text.find_last_not_of(' ') + 1);
}

}  // namespace

void NormaliseLine(std::string& line) {
  TrimBlanks(line);
  line = UpperCase(std::move(line));
}

CommandArgs ParseCommandLine(const std::string& line) {
  CommandArgs args;
  std::string work = line;
  TrimBlanks(work);
  if (work == "CD..") work = "CD ..";
  if (work.starts_with("PATH=")) work[4] = ' ';

  std::size_t i = 0;
  while (!work.empty() && i < args.words.size()) {
    const std::size_t split = std::min(work.find(' '), work.find('/'));
    if (split == std::string::npos) {
      args.words[i] = work;
      work.clear();
    } else {
      args.words[i] = work.substr(0, split);
      // A "/" stays: it begins the next word.
      work.erase(0, work[split] == ' ' ? split + 1 : split);
      TrimLeadingBlanks(work);
      // The placeholder keeps the next pass from cutting an empty word at the "/".
      if (!work.empty() && work[0] == '/') work[0] = '#';
    }
    ++i;
  }

  if (!work.empty()) {
    // More than nine words: the words stay as they were cut.
    args.count = 9;
    return args;
  }
  args.count = std::max(static_cast<int>(i) - 1, 0);
  for (std::size_t k = 1; k <= static_cast<std::size_t>(args.count); ++k) {
    if (!args.words[k].empty() && args.words[k][0] == '#') args.words[k][0] = '/';
  }
  return args;
}

}  // namespace quorix::dos
