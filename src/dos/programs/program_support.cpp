/*
 * Helpers shared by the small programs. They keep no state and ask the Pc on each call, so a virus
 * removed or a run interrupted in between is noticed.
 */
#include "dos/programs/program_support.h"

#include <cstdint>

#include "dos/pc.h"
#include "gui/text_window.h"
#include "virus/moments.h"

namespace quorix::dos::programs {

Disturbance Disturbed(Pc& pc) {
  return pc.virus.DisturbsPrograms() ? Disturbance::Disturbed : Disturbance::None;
}

int Jitter(Pc& pc, int a, int r) {
  // Keeps an empty range, or a negative one turned into a huge unsigned number, away from Random.
  if (r <= 0) return a;
  return a + static_cast<int>(pc.platform.Random(static_cast<std::uint32_t>(r))) - r / 2;
}

void Tone(Pc& pc, int hertz, int milliseconds) { pc.toolkit.Beep(hertz, milliseconds); }

std::string ReadAnswer(Pc& pc) {
  std::string line;
  pc.console.ReadLine(line, gui::Remember::No);
  return line;
}

bool AskAgain(Pc& pc) {
  pc.console.WriteLine("Again?  y/n");
  const std::string answer = ReadAnswer(pc);
  return !pc.flags.Interrupted() && answer != "n";
}

}  // namespace quorix::dos::programs
