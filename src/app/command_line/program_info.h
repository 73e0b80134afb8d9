#pragma once

#include <string>
#include <string_view>

namespace quorix::command_line {

// The version of QUORIX, set once in the top CMakeLists.txt.
std::string_view Version();

// What --version prints: "quorix 1.0.0", for each of the programs.
std::string VersionLine();

}  // namespace quorix::command_line
