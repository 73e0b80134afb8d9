/*
 * Turns the words of the command line into one QuorixCommandLine and builds the usage text around
 * the option table. The parser goes through the words once, from left to right. A flag or a value
 * is recorded and the loop goes on, while a request for the lessons, the help or the version, or a
 * fault, returns at once. So the first such word decides the action, and the words after it are
 * not looked at.
 */
#include "app/command_line/quorix_options.h"

#include <array>

#include "app/command_line/usage.h"
#include "platform/laboratory_name.h"

namespace quorix::command_line {
namespace {

// A new option is one more row here and one more case in the parser.
constexpr OptionHelp kLessonOption{"--lesson NAME|FILE",
                                   "play a shipped lesson (such as boot_virus) or the lesson FILE first"};
constexpr OptionHelp kLessonsOption{"--lessons", "list the shipped lessons with their titles and end"};
constexpr OptionHelp kMarksOption{"--marks",
                                  "mark infected disks and memory besides red (Settings, Infection marks)"};
constexpr OptionHelp kDescribeOption{"--describe",
                                     "print what the screen says in words on standard output, a line each"};
constexpr OptionHelp kOpenOption{"--open FILE",
                                 "start from the laboratory FILE (NAME.qlab, as Save keeps it)"};
// The usage text lists the options in this order; the parser does not read this table.
constexpr std::array kOptions{kLessonOption,   kLessonsOption, kOpenOption,   kMarksOption,
                              kDescribeOption, kHelpOption,    kVersionOption};

// Both ways of naming a laboratory, --open and a plain file word, come through here, so a second
// one is a fault whichever way it is given. An empty string stands for none yet. False tells the
// caller to return the result as it is, with its fault set.
bool TakeLaboratory(QuorixCommandLine& result, const std::string& file) {
  if (!result.laboratory.empty()) {
    result.action = QuorixCommandLine::Action::Fault;
    result.fault = "only one laboratory can be opened";
    return false;
  }
  result.laboratory = file;
  return true;
}

}  // namespace

QuorixCommandLine ParseQuorixCommandLine(const std::vector<std::string>& words) {
  QuorixCommandLine result;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "--") {
      // With "--" as the last word the range is empty. These words skip the sorting below: after
      // "-- -x a.qlab" both are laboratory arguments and no file is opened.
      result.labArguments.insert(result.labArguments.end(),
                                 words.begin() + static_cast<std::ptrdiff_t>(i) + 1, words.end());
      break;
    }
    if (word == "--lesson") {
      if (i + 1 == words.size()) {
        result.action = QuorixCommandLine::Action::Fault;
        result.fault = "--lesson needs the lesson's name or file";
        return result;
      }
      // The next word is taken whatever it looks like, so "--lesson --marks" names a lesson
      // "--marks"; stepping i keeps it from being parsed again. A repeated --lesson replaces the
      // earlier one.
      result.lesson = words[++i];
      continue;
    }
    if (word == "--open") {
      if (i + 1 == words.size()) {
        result.action = QuorixCommandLine::Action::Fault;
        result.fault = "--open needs the laboratory's file";
        return result;
      }
      if (!TakeLaboratory(result, words[++i])) return result;
      continue;
    }
    if (word == "--lessons") {
      result.action = QuorixCommandLine::Action::ListLessons;
      return result;
    }
    if (word == "--marks") {
      result.infectionMarks = true;
      continue;
    }
    if (word == "--describe") {
      result.describe = true;
      continue;
    }
    switch (SortWord(word)) {
      case WordKind::Help:
        result.action = QuorixCommandLine::Action::Help;
        return result;
      case WordKind::Version:
        result.action = QuorixCommandLine::Action::Version;
        return result;
      case WordKind::OtherOption:
        result.action = QuorixCommandLine::Action::Fault;
        result.fault = "unknown option " + word;
        return result;
      case WordKind::Argument:
        if (platform::LaboratoryNameOfFile(word)) {
          if (!TakeLaboratory(result, word)) return result;
        } else {
          result.labArguments.push_back(word);
        }
        break;
    }
  }
  return result;
}

std::string QuorixUsage(const std::string& dataSearch) {
  return "usage: quorix [OPTION...] [FILE.qlab] [/3] [CODE...]\n"
         "The virus laboratory in a window. A lesson plays in it at a human pace: captions\n"
         "wait for Space, Enter or a click; F10, or Esc at a caption, makes the laboratory yours.\n\n"
         "Options:\n" +
         FormatOptions(kOptions) +
         "\nArguments:\n"
         "  FILE.qlab  a laboratory saved with Save laboratory: QUORIX starts with it\n"
         "  /3      as the first argument (or /3.5, /3,5): draw the floppies as 3.5-inch disks\n"
         "  CODE    a virus code (such as Casino or AIDS) among the first ten arguments:\n"
         "          the Examples selection of the Virus menu offers it too\n"
         "  --      every word after it is an argument, even one that begins with -\n\n" +
         dataSearch;
}

}  // namespace quorix::command_line
