// SONG.COM: a short tune; a disturbing virus puts it out of tune and time.
#include "dos/behaviours.h"
#include "dos/command_args.h"
#include "dos/programs/program_support.h"
#include "lab/lab.h"
#include "shell/console.h"

namespace quorix::dos {

void programs::PlaySong(Lab& lab, Disturbance disturbance) {
  const int j = disturbance == Disturbance::Disturbed ? 50 : 0;
  int f = 250;
  for (int i = 0; i < 4; ++i) {
    Tone(lab, f, Jitter(lab, 500, j));
    f += Jitter(lab, 30, j);
  }
  for (int i = 0; i < 2; ++i) Tone(lab, f, 1000);
  f += Jitter(lab, 45, j);
  const int g = f;
  for (int i = 0; i < 4; ++i) Tone(lab, Jitter(lab, f, j), 500);
  f -= 45;
  Tone(lab, f, 1000);
  f -= 35;
  for (int i = 0; i < 4; ++i) Tone(lab, Jitter(lab, f, j), 500);
  f -= 30;
  for (int i = 0; i < 2; ++i) Tone(lab, f + 5, 1000);
  for (int i = 0; i < 4; ++i) Tone(lab, g - Jitter(lab, 40, j), 500);
  Tone(lab, 248, 1500);
  lab.console().WriteLine("");
}

void behaviour::Song(Lab& lab, const CommandArgs&, bool) {
  programs::PlaySong(lab, programs::Disturbed(lab));
}

}  // namespace quorix::dos
