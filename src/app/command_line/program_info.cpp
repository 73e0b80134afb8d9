/*
 * Answers with the build's QUORIX_VERSION, bare or behind the program's name.
 */
#include "app/command_line/program_info.h"

namespace quorix::command_line {

std::string_view Version() { return QUORIX_VERSION; }

std::string VersionLine() { return "quorix " + std::string(Version()); }

}  // namespace quorix::command_line
