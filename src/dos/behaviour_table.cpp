// Which routine a program file runs.
#include "dos/behaviours.h"

#include "dos/pc.h"
#include "machine/command_args.h"
#include "tools/tools.h"

namespace quorix::dos {
namespace {

using fsys::ProgramBehaviour;

// The enum's number is the slot in routines_, so it has to stay below 256.
std::size_t Index(ProgramBehaviour behaviour) { return static_cast<std::size_t>(behaviour); }

// A ProgramRoutine is a plain function pointer and cannot carry data, so each tool gets its own
// instance with the behaviour fixed at compile time. The modified flag is not passed on to the
// tools.
template <ProgramBehaviour kTool>
void RunTool(Pc& pc, const CommandArgs& args, bool) {
  pc.tools.Run(kTool, args);
}

}  // namespace

// Slots not set here stay null, as routines_ is value-initialised, and Run deals with those.
BehaviourTable::BehaviourTable() {
  Set(ProgramBehaviour::NotAProgram, behaviour::NotAProgram);
  Set(ProgramBehaviour::NotSimulated, behaviour::NotSimulated);
  Set(ProgramBehaviour::Attrib, behaviour::Attrib);
  Set(ProgramBehaviour::Sys, behaviour::Sys);
  Set(ProgramBehaviour::Format, behaviour::Format);
  Set(ProgramBehaviour::Counter, behaviour::Counter);
  Set(ProgramBehaviour::Song, behaviour::Song);
  Set(ProgramBehaviour::Uhr, behaviour::Uhr);
  Set(ProgramBehaviour::Rechner, behaviour::Rechner);
  Set(ProgramBehaviour::Spiel, behaviour::Spiel);
  Set(ProgramBehaviour::Selfchk, behaviour::Selfchk);
  Set(ProgramBehaviour::Rovevuz, RunTool<ProgramBehaviour::Rovevuz>);
  Set(ProgramBehaviour::Zoradode, RunTool<ProgramBehaviour::Zoradode>);
  Set(ProgramBehaviour::Rodizada, RunTool<ProgramBehaviour::Rodizada>);
  Set(ProgramBehaviour::Zirerazu, RunTool<ProgramBehaviour::Zirerazu>);
  Set(ProgramBehaviour::Vivirir, RunTool<ProgramBehaviour::Vivirir>);
  Set(ProgramBehaviour::Ruvovara, RunTool<ProgramBehaviour::Ruvovara>);
}

// Replaces whatever routine the slot held; a null routine empties it again.
void BehaviourTable::Set(ProgramBehaviour behaviour, ProgramRoutine routine) {
  routines_[Index(behaviour)] = routine;
}

// The null test comes before the call, so an empty slot runs NotAProgram with the same arguments.
void BehaviourTable::Run(Pc& pc, ProgramBehaviour behaviour, const CommandArgs& args, bool modified) const {
  const ProgramRoutine routine = routines_[Index(behaviour)];
  (routine != nullptr ? routine : behaviour::NotAProgram)(pc, args, modified);
}

}  // namespace quorix::dos
