#include "dos/programs/program_support.h"

#include <cstdint>

#include "gui/text_window.h"
#include "lab/lab.h"
#include "shell/console.h"
#include "virus/engine.h"

namespace quorix::dos::programs {

Disturbance Disturbed(Lab& lab) {
  const auto& virus = lab.virus();
  return virus.virusResident && virus.CurrentHasRuntimeDamage() ? Disturbance::Disturbed
                                                                : Disturbance::None;
}

int Jitter(Lab& lab, int a, int r) {
  if (r <= 0) return a;
  return a + static_cast<int>(lab.platform.Random(static_cast<std::uint32_t>(r))) - r / 2;
}

void Tone(Lab& lab, int hertz, int milliseconds) { lab.toolkit.Beep(hertz, milliseconds); }

std::string ReadAnswer(Lab& lab) {
  std::string line;
  lab.console().ReadLine(line, gui::Remember::No);
  return line;
}

bool AskAgain(Lab& lab) {
  lab.console().WriteLine("Again?  y/n");
  const std::string answer = ReadAnswer(lab);
  return !lab.flags.Interrupted() && answer != "n";
}

}  // namespace quorix::dos::programs
