/*
 * Puts the not-ready question to the user on the console and returns the typed line as it stands,
 * unjudged.
 */
#include "dos/console_not_ready.h"

#include "gui/console_window.h"

namespace quorix::dos {

std::string ConsoleNotReady::Ask(char letter) {
  console_.WriteLine("");
  console_.WriteLine(std::string("Not ready error reading drive ") + letter);
  console_.WriteText("Abort, Retry, Ignore? ");
  std::string answer;
  console_.ReadLine(answer, gui::Remember::No);
  return answer;
}

}  // namespace quorix::dos
