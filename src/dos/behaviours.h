#pragma once

namespace quorix {
class Lab;
}

namespace quorix::dos {

struct CommandArgs;

// What running a program file simulates: called with the parsed command line
// and whether the file is modified (infected or self-checked).
using ProgramBehaviour = void (*)(Lab& lab, const CommandArgs& args, bool modified);

namespace behaviour {
// The two generic ones.
void NotSimulated(Lab& lab, const CommandArgs& args, bool modified);
void NotAProgram(Lab& lab, const CommandArgs& args, bool modified);
// The DOS utilities.
void Attrib(Lab& lab, const CommandArgs& args, bool modified);
void Sys(Lab& lab, const CommandArgs& args, bool modified);
void Format(Lab& lab, const CommandArgs& args, bool modified);
// The applications.
void Counter(Lab& lab, const CommandArgs& args, bool modified);
void Song(Lab& lab, const CommandArgs& args, bool modified);
void Uhr(Lab& lab, const CommandArgs& args, bool modified);
void Rechner(Lab& lab, const CommandArgs& args, bool modified);
void Spiel(Lab& lab, const CommandArgs& args, bool modified);
void Selfchk(Lab& lab, const CommandArgs& args, bool modified);
// The anti-virus tools.
void Rovevuz(Lab& lab, const CommandArgs& args, bool modified);
void Zoradode(Lab& lab, const CommandArgs& args, bool modified);
void Rodizada(Lab& lab, const CommandArgs& args, bool modified);
void Zirerazu(Lab& lab, const CommandArgs& args, bool modified);
void Vivirir(Lab& lab, const CommandArgs& args, bool modified);
void Ruvovara(Lab& lab, const CommandArgs& args, bool modified);
}  // namespace behaviour

}  // namespace quorix::dos
