#pragma once

#include <string_view>

namespace quorix {
class Lab;
}

namespace quorix::dos {

struct CommandArgs;

namespace commands {

// An internal command of the simulated DOS, called with the parsed line.
using InternalCommand = void (*)(Lab& lab, const CommandArgs& args);

// The internal command that the command word names, or none. Names are
// compared with the whole word, except that any word beginning with CD is CD.
InternalCommand FindInternalCommand(std::string_view word);

void Cd(Lab& lab, const CommandArgs& args);
void Md(Lab& lab, const CommandArgs& args);
void Rd(Lab& lab, const CommandArgs& args);
void Dir(Lab& lab, const CommandArgs& args);
void Copy(Lab& lab, const CommandArgs& args);
void Del(Lab& lab, const CommandArgs& args);  // DEL and ERASE
void Ren(Lab& lab, const CommandArgs& args);  // REN and RENAME
void Date(Lab& lab, const CommandArgs& args);
void Time(Lab& lab, const CommandArgs& args);
void Cls(Lab& lab, const CommandArgs& args);
void Ver(Lab& lab, const CommandArgs& args);
void Path(Lab& lab, const CommandArgs& args);

}  // namespace commands
}  // namespace quorix::dos
