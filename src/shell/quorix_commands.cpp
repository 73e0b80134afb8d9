/*
 * Shows the program's name, version and catalogue size in a box, and asks the main loop to end by
 * setting two flags in the lab.
 */
#include "shell/quorix_commands.h"

#include <string>

#include "gui/message_box.h"
#include "lab/lab.h"
#include "platform/version.h"
#include "shell/layout.h"
#include "shell/shell.h"
#include "shell/virus_desk.h"

namespace quorix::shell {
namespace {

constexpr int kAboutX = 100;
constexpr int kAboutY = 100;

}  // namespace

std::string AboutTitle() { return "QUORIX " + std::string(platform::kVersion); }

void About(Shell& shell, int) {
  int x = kAboutX;
  int y = kAboutY;
  // Counted at each call, so the box shows the catalogue's size at that moment.
  const std::string count = std::to_string(shell.viruses().CatalogueSize()) + " viruses in the catalogue";
  gui::MessageBox(shell.lab.toolkit, x, y, layout::kBoxText, layout::kBoxBack, AboutTitle(),
                  "A virus laboratory", count);
}

void Quit(Shell& shell, int) {
  // RunProgram tests this flag only after a pass of the main loop, so Shutdown never starts inside
  // a command.
  shell.lab.flags.quitRequested = true;
  shell.lab.flags.eventPending = true;
}

}  // namespace quorix::shell
