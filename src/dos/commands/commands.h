#pragma once

#include <string_view>

namespace quorix {
struct CommandArgs;
}
namespace quorix::dos {
struct Pc;
}

namespace quorix::dos {

namespace commands {

// An internal command of the simulated DOS, called with the parsed line.
using InternalCommand = void (*)(Pc& pc, const CommandArgs& args);

// The internal command that the command word names, or none. Names are
// compared with the whole word, except that any word beginning with CD is CD.
InternalCommand FindInternalCommand(std::string_view word);

void Cd(Pc& pc, const CommandArgs& args);
void Md(Pc& pc, const CommandArgs& args);
void Rd(Pc& pc, const CommandArgs& args);
void Dir(Pc& pc, const CommandArgs& args);
void Copy(Pc& pc, const CommandArgs& args);
void Del(Pc& pc, const CommandArgs& args);  // DEL and ERASE
void Ren(Pc& pc, const CommandArgs& args);  // REN and RENAME
void Date(Pc& pc, const CommandArgs& args);
void Time(Pc& pc, const CommandArgs& args);
void Cls(Pc& pc, const CommandArgs& args);
void Ver(Pc& pc, const CommandArgs& args);
void Path(Pc& pc, const CommandArgs& args);

}  // namespace commands
}  // namespace quorix::dos
