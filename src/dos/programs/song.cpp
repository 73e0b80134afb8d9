// SONG.COM: a short tune; a disturbing virus puts it out of tune and time.
#include "dos/behaviours.h"
#include "dos/pc.h"
#include "dos/programs/program_support.h"
#include "machine/command_args.h"

namespace quorix::dos {

void programs::PlaySong(Pc& pc, Disturbance disturbance) {
  // With j = 50 Jitter moves a value by -25 to 24; with j = 0 it returns the value unchanged, so
  // one code path plays both forms.
  const int j = disturbance == Disturbance::Disturbed ? 50 : 0;
  int f = 250;
  for (int i = 0; i < 4; ++i) {
    Tone(pc, f, Jitter(pc, 500, j));
    // The shift stays in f, so errors add up from note to note. Undisturbed, the notes are 250,
    // 280, 310 and 340, and f leaves the loop at 370.
    f += Jitter(pc, 30, j);
  }
  for (int i = 0; i < 2; ++i) Tone(pc, f, 1000);
  f += Jitter(pc, 45, j);
  // Kept for the closing notes, since f comes down from here: undisturbed g is 415, and those
  // notes are 415 - 40 = 375.
  const int g = f;
  for (int i = 0; i < 4; ++i) Tone(pc, Jitter(pc, f, j), 500);
  f -= 45;
  Tone(pc, f, 1000);
  f -= 35;
  for (int i = 0; i < 4; ++i) Tone(pc, Jitter(pc, f, j), 500);
  f -= 30;
  for (int i = 0; i < 2; ++i) Tone(pc, f + 5, 1000);
  for (int i = 0; i < 4; ++i) Tone(pc, g - Jitter(pc, 40, j), 500);
  Tone(pc, 248, 1500);
  pc.console.WriteLine("");
}

void behaviour::Song(Pc& pc, const CommandArgs&, bool) { programs::PlaySong(pc, programs::Disturbed(pc)); }

}  // namespace quorix::dos
