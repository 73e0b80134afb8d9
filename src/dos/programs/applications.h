#pragma once

namespace quorix {
class Lab;
}

namespace quorix::dos::programs {

// Whether a resident virus disturbs the running program (see Disturbed).
enum class Disturbance { None, Disturbed };

// The applications' runs, behind their behaviours; the disturbance is decided
// once, when the program starts.
void Count(Lab& lab, Disturbance disturbance);
void PlaySong(Lab& lab, Disturbance disturbance);
void ShowClock(Lab& lab, Disturbance disturbance);

// One problem of the calculator: asks for it, reads it and prints the result
// or what was wrong with it. Returns early when the run is interrupted.
void SolveProblem(Lab& lab, Disturbance disturbance);

// One round of guessing a secret number from 1 to 100. Returns early when
// the run is interrupted.
void PlayGuessingGame(Lab& lab);

}  // namespace quorix::dos::programs
