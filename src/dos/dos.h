#pragma once

#include <string>

namespace quorix {
class Lab;
}

namespace quorix::dos {

// The simulated DOS as the shell drives it: boot, prompt and one command
// line at a time.
class Dos {
 public:
  explicit Dos(Lab& lab) : lab_(lab) {}

  void ColdBoot();
  void WarmBoot();
  void SwitchOff();

  // The current drive and directory, e.g. C:\DOS; empty when an event
  // interrupted the drive access.
  std::string BuildPrompt();
  void Interpret(const std::string& line);

 private:
  Lab& lab_;
};

// Leading and trailing blanks removed, a to z turned into A to Z.
void NormaliseLine(std::string& line);

}  // namespace quorix::dos
