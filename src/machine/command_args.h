#pragma once

#include <array>
#include <string>

namespace quorix {

// A parsed command line: word 0 is the command word, words 1..count its
// arguments; count is 9 when the line held more than nine words. Every
// internal command, program and tool is called with one.
struct CommandArgs {
  int count = 0;
  std::array<std::string, 9> words;
};

}  // namespace quorix
