#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quorix::command_line {

// What `quorix` was asked to do by its command line.
struct QuorixCommandLine {
  enum class Action { Run, Help, Version, ListLessons, Fault };
  Action action = Action::Run;
  std::vector<std::string> labArguments;  // "/3" and the virus codes, in their order
  std::optional<std::string> lesson;      // --lesson NAME|FILE: the lesson to play
  bool infectionMarks = false;            // --marks: Settings' Infection marks on from the start
  bool describe = false;                  // --describe: what the screen says in words, on standard output
  std::string laboratory;                 // FILE.qlab or --open FILE: the laboratory to start from
  std::string fault;                      // for Fault: what was wrong
};

// The words after the program's name. Words that begin with "-" are options;
// a word that ends in ".qlab" is the laboratory to open; every other word,
// and every word after "--", is the laboratory's own.
QuorixCommandLine ParseQuorixCommandLine(const std::vector<std::string>& words);

// The usage text: synopsis, options, the laboratory's arguments and the
// places the data files and the lessons are looked for (`dataSearch`, from
// DataSearchText and LessonSearchText).
std::string QuorixUsage(const std::string& dataSearch);

}  // namespace quorix::command_line
