/*
 * Hands out the platform's version constant, bare or, through VersionLine, after the program's
 * name.
 */
#include "app/command_line/program_info.h"

#include "platform/version.h"

namespace quorix::command_line {

std::string_view Version() { return platform::kVersion; }

std::string VersionLine() { return "quorix " + std::string(Version()); }

}  // namespace quorix::command_line
