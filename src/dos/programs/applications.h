#pragma once

namespace quorix::dos {
struct Pc;
}

namespace quorix::dos::programs {

// Whether a resident virus disturbs the running program (see Disturbed).
enum class Disturbance { None, Disturbed };

// The applications' runs behind their behaviours, which pass in whether a
// resident virus disturbs them (Disturbed, program_support.h).
void Count(Pc& pc, Disturbance disturbance);
void PlaySong(Pc& pc, Disturbance disturbance);
void ShowClock(Pc& pc, Disturbance disturbance);

// One problem of the calculator: asks for it, reads it and prints the result
// or what was wrong with it. Returns early when the run is interrupted.
void SolveProblem(Pc& pc, Disturbance disturbance);

// One round of guessing a secret number from 1 to 100. Returns early when
// the run is interrupted.
void PlayGuessingGame(Pc& pc);

}  // namespace quorix::dos::programs
