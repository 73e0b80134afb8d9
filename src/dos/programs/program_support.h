#pragma once

#include <string>

#include "dos/programs/applications.h"

namespace quorix::dos {
struct Pc;
}

namespace quorix::dos::programs {

// A resident virus whose kind disturbs running programs: the applications
// then play out of tune, count slowly and miscalculate.
Disturbance Disturbed(Pc& pc);

// a plus a random offset from -(r div 2) to r - 1 - (r div 2); a itself for r = 0.
int Jitter(Pc& pc, int a, int r);

// The loudspeaker at the frequency for the time given.
void Tone(Pc& pc, int hertz, int milliseconds);

// One typed line, read into an empty text and kept out of the DOS's F1/F3
// memory. The caller checks the shell's flags afterwards.
std::string ReadAnswer(Pc& pc);

// "Again?  y/n" and the answer: true unless the answer is exactly "n" or
// the run was interrupted.
bool AskAgain(Pc& pc);

}  // namespace quorix::dos::programs
