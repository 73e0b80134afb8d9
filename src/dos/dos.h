#pragma once

#include <string>

#include "dos/behaviours.h"
#include "dos/pc.h"

namespace quorix::dos {

// The simulated DOS as the shell drives it: boot, prompt and one command
// line at a time. It owns the table of program routines; everything else it
// works on belongs to the lab.
class Dos {
 public:
  Dos(const Machine& machine, virus::Moments& virus, tools::Tools& tools)
      : pc_{machine, virus, tools, behaviours} {}
  Dos(const Dos&) = delete;
  Dos& operator=(const Dos&) = delete;

  void ColdBoot();
  void WarmBoot();
  void SwitchOff();

  // The current drive and directory, e.g. C:\DOS; empty when an event
  // interrupted the drive access.
  std::string BuildPrompt() { return dos::BuildPrompt(pc_); }
  void Interpret(const std::string& line);

  // A test may add routines of its own (see BehaviourTable).
  BehaviourTable behaviours;
  Pc& pc() { return pc_; }

 private:
  Pc pc_;
};

// Leading and trailing blanks removed, a to z turned into A to Z.
void NormaliseLine(std::string& line);

}  // namespace quorix::dos
