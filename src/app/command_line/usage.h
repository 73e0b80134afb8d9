#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data_files.h"

namespace quorix::command_line {

// One line of a usage text's option list: the option as typed (with its
// value, if it takes one) and what it does.
struct OptionHelp {
  std::string_view option;
  std::string_view text;
};

// The options every program has.
inline constexpr OptionHelp kHelpOption{"-h, --help", "print this text and end"};
inline constexpr OptionHelp kVersionOption{"--version", "print the version and end"};

// The option list, one option a line, the texts lined up in one column.
std::string FormatOptions(std::span<const OptionHelp> options);

// Where the data files are looked for, in order, each place with the folder
// it stands for here (or "not set"), and which one holds the virus list now.
std::string DataSearchText(const platform::SearchedDataFiles& files);

// Where --lesson looks for a shipped lesson by its name, in order.
std::string LessonSearchText(const platform::SearchedDataFiles& files);

// How a program's own parser sorts one word of its command line.
enum class WordKind { Help, Version, OtherOption, Argument };
WordKind SortWord(std::string_view word);

}  // namespace quorix::command_line
