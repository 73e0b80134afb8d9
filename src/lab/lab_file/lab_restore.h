#pragma once

#include "lab/lab_file/laboratory_state.h"

namespace quorix {
class Lab;
}

namespace quorix::labfile {

// The running laboratory takes over a state that ReadLaboratory has checked:
// the disks (each of the lab's own disks takes its contents, so whoever
// holds a disk keeps a valid one), drive A:, the clock, memory, the viruses,
// the engine, the watch guard, Trace Mode and the console; then every
// listener hears what changed. The shell's settings are the shell's to apply.
// Call it only while no work runs: the main loop's, after a pending event.
void RestoreLaboratory(Lab& lab, LaboratoryState& state);

}  // namespace quorix::labfile
