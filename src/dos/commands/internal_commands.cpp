#include <array>
#include <utility>

#include "dos/commands/commands.h"

namespace quorix::dos::commands {
namespace {

// In the order the interpreter compares them; CD is matched by its prefix.
constexpr std::array<std::pair<std::string_view, InternalCommand>, 13> kCommands = {{
    {"MD", Md},
    {"RD", Rd},
    {"DIR", Dir},
    {"COPY", Copy},
    {"DEL", Del},
    {"ERASE", Del},
    {"REN", Ren},
    {"RENAME", Ren},
    {"DATE", Date},
    {"TIME", Time},
    {"CLS", Cls},
    {"VER", Ver},
    {"PATH", Path},
}};

}  // namespace

InternalCommand FindInternalCommand(std::string_view word) {
  if (word.starts_with("CD")) return Cd;
  for (const auto& [name, command] : kCommands) {
    if (word == name) return command;
  }
  return nullptr;
}

}  // namespace quorix::dos::commands
