#include "shell/window_commands.h"

#include <string_view>

#include "gui/mouse.h"
#include "lab/lab.h"
#include "shell/info/help_window_contents.h"
#include "shell/info/info_window_contents.h"
#include "shell/shell.h"

namespace quorix::shell {
namespace {

struct HelpItem {
  int item;
  std::string_view key;
  int page;  // 0: looked up by the key
};

// The Help menu's topics with their fixed pages.
constexpr HelpItem kHelpItems[] = {
    {1, "bildschirmaufbau", 0}, {3, "maustasten", 8},     {4, "keyboard", 10},        {5, "disketten", 11},
    {7, "dos_befehle", 12},     {8, "programme", 15},     {10, "quorix", 20},         {11, "hm_rechner", 22},
    {12, "hm_virus", 23},       {13, "hm_tracemode", 27}, {14, "hm_infofenster", 28},
};

}  // namespace

void InfoMenu(Shell& shell, int item) {
  InfoWindowContents& info = shell.info();
  switch (item) {
    case 1:
      shell.lab.mouse.SetMouseCursor(gui::HourglassCursor);
      info.ShowVirus();
      shell.lab.mouse.SetMouseCursor(gui::ArrowCursor);
      return;
    case 2:
      info.ShowRemovalAdvice();
      return;
    case 3:
      info.ShowMemory();
      return;
    default:
      if (item >= 4 && item <= 9) info.ShowDisk(item - 4);  // the hard disk, then floppies 1 to 5
      return;
  }
}

void HelpMenu(Shell& shell, int item) {
  HelpWindowContents& help = shell.help();
  for (const HelpItem& entry : kHelpItems) {
    if (entry.item == item) {
      help.ShowTopic(entry.page, entry.key);
      return;
    }
  }
  // A separator: the page shown, once more (the first one when none was).
  if (item >= 1 && item <= 14) help.ShowTopic(help.ShownNumber() != 0 ? help.ShownNumber() : 1, "");
}

}  // namespace quorix::shell
