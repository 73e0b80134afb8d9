#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "fsys/program_behaviour.h"

namespace quorix {
struct CommandArgs;
}

namespace quorix::dos {

struct Pc;

// What running a program file does: called with the parsed command line and
// whether the file is modified (infected or self-checked).
using ProgramRoutine = void (*)(Pc& pc, const CommandArgs& args, bool modified);

// The routine behind every ProgramBehaviour a file can name. A test may set
// routines of its own under numbers no preset file uses.
class BehaviourTable {
 public:
  BehaviourTable();
  void Set(fsys::ProgramBehaviour behaviour, ProgramRoutine routine);
  // A number without a routine runs as "not a program".
  void Run(Pc& pc, fsys::ProgramBehaviour behaviour, const CommandArgs& args, bool modified) const;

 private:
  std::array<ProgramRoutine, 256> routines_{};
};

// The current drive and directory, e.g. C:\DOS; empty when an event
// interrupted the drive access.
std::string BuildPrompt(Pc& pc);

namespace behaviour {
// The two generic ones.
void NotSimulated(Pc& pc, const CommandArgs& args, bool modified);
void NotAProgram(Pc& pc, const CommandArgs& args, bool modified);
// The DOS utilities.
void Attrib(Pc& pc, const CommandArgs& args, bool modified);
void Sys(Pc& pc, const CommandArgs& args, bool modified);
void Format(Pc& pc, const CommandArgs& args, bool modified);
// The applications.
void Counter(Pc& pc, const CommandArgs& args, bool modified);
void Song(Pc& pc, const CommandArgs& args, bool modified);
void Uhr(Pc& pc, const CommandArgs& args, bool modified);
void Rechner(Pc& pc, const CommandArgs& args, bool modified);
void Spiel(Pc& pc, const CommandArgs& args, bool modified);
void Selfchk(Pc& pc, const CommandArgs& args, bool modified);
}  // namespace behaviour

}  // namespace quorix::dos
