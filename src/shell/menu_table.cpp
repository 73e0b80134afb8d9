// The menu bar's contents: every item with its number, text, command and help topic.
#include "shell/menu_table.h"

#include "help/help_pages.h"
#include "shell/laboratory_commands.h"
#include "shell/quorix_commands.h"
#include "shell/settings_commands.h"
#include "shell/state_commands.h"
#include "shell/virus_commands.h"
#include "shell/window_commands.h"

namespace quorix::shell {
namespace {

// The Help menu's separators: box-drawing lines of the PC character set
// (196) around a word, 16 characters each.
constexpr std::string_view kUsageLine =
    "\xC4\xC4\xC4\xC4\xC4"
    "Usage"
    "\xC4\xC4\xC4\xC4\xC4\xC4";
// The pieces stay separate literals because a hex escape takes in every hex digit after it:
// written in one piece, the last escape before the word would swallow the C of Commands. The word
// has 8 characters, so 3 + 8 + 5 gives the 16.
constexpr std::string_view kCommandsLine =
    "\xC4\xC4\xC4"
    "Commands"
    "\xC4\xC4\xC4\xC4\xC4";
// Again 16 characters: 3 + 9 + 4, with the blank between the two words counted.
constexpr std::string_view kMainMenuLine =
    "\xC4\xC4\xC4"
    "Main Menu"
    "\xC4\xC4\xC4\xC4";

using namespace menu;
namespace topic = help::topic;

// Menu and number together are a row's key and must be unique: FindMenuItem returns the first
// match, while MenuBarTexts would keep the text of the last. Separators use up a number too, so in
// the Help menu Disks is 5 and DOS commands is 7. InfoMenu tells its rows apart by number alone,
// so renumbering a row there means changing that routine as well.
constexpr MenuItem kItems[] = {
    {kQuorix, kAbout, "About QUORIX", About, nullptr},
    {kQuorix, kSaveLaboratory, "Save laboratory", SaveLaboratory, nullptr},
    {kQuorix, kOpenLaboratory, "Open laboratory", OpenLaboratory, OpenLaboratoryUnwound},
    {kQuorix, kQuit, "Quit", Quit, nullptr},

    {kState, kStateOn, "On", StateOn, nullptr},
    {kState, kStateOff, "Off", StateOff, StateOffUnwound},
    {kState, kColdBoot, "Cold boot", RequestBoot, ColdBootUnwound},
    {kState, kWarmBoot, "Warm boot", RequestBoot, WarmBootUnwound},

    {kVirus, 1, "Examples", ChooseFromVirusMenu, nullptr},
    {kVirus, 2, "COM infecting", ChooseFromVirusMenu, nullptr},
    {kVirus, 3, "EXE infecting", ChooseFromVirusMenu, nullptr},
    {kVirus, 4, "Overlay infect.", ChooseFromVirusMenu, nullptr},
    {kVirus, 5, "Command.Com", ChooseFromVirusMenu, nullptr},
    {kVirus, 6, "Boot sector", ChooseFromVirusMenu, nullptr},
    {kVirus, 7, "Resident", ChooseFromVirusMenu, nullptr},
    {kVirus, 8, "Stealth", ChooseFromVirusMenu, nullptr},
    {kVirus, 9, "Encryption", ChooseFromVirusMenu, nullptr},
    {kVirus, 10, "All", ChooseFromVirusMenu, nullptr},
    {kVirus, 11, "unknown", ChooseFromVirusMenu, nullptr},

    {kSettings, kTraceMode, "Trace Mode", ToggleTraceMode, nullptr},
    {kSettings, kRedColoring, "  Red Coloring", ToggleRedColoring, nullptr},
    // A blank in front, where the mark goes.
    {kSettings, kInfectionMarks, " Infection marks", ToggleInfectionMarks, nullptr},

    {kInfo, 1, "Virus", InfoMenu, nullptr},
    {kInfo, 2, "Disinfection", InfoMenu, nullptr},
    {kInfo, 3, "Main Memory", InfoMenu, nullptr},
    {kInfo, 4, "Hard disk", InfoMenu, nullptr},
    {kInfo, 5, "Disk 1", InfoMenu, nullptr},
    {kInfo, 6, "Disk 2", InfoMenu, nullptr},
    {kInfo, 7, "Disk 3", InfoMenu, nullptr},
    {kInfo, 8, "Disk 4", InfoMenu, nullptr},
    {kInfo, 9, "Disk 5", InfoMenu, nullptr},

    {kHelp, 1, "Screen setup", HelpMenu, nullptr, topic::kScreenSetup},
    {kHelp, 2, kUsageLine, HelpMenu, nullptr},
    {kHelp, 3, "Mouse", HelpMenu, nullptr, topic::kMouse},
    {kHelp, 4, "Keyboard", HelpMenu, nullptr, topic::kKeyboard},
    {kHelp, 5, "Disks", HelpMenu, nullptr, topic::kDisks},
    {kHelp, 6, kCommandsLine, HelpMenu, nullptr},
    {kHelp, 7, "DOS commands", HelpMenu, nullptr, topic::kDosCommands},
    {kHelp, 8, "Programs", HelpMenu, nullptr, topic::kPrograms},
    {kHelp, 9, kMainMenuLine, HelpMenu, nullptr},
    {kHelp, 10, "QUORIX", HelpMenu, nullptr, topic::kQuorixMenu},
    {kHelp, 11, "State", HelpMenu, nullptr, topic::kStateMenu},
    {kHelp, 12, "Virus", HelpMenu, nullptr, topic::kVirusMenu},
    {kHelp, 13, "Settings", HelpMenu, nullptr, topic::kSettingsMenu},
    {kHelp, 14, "Info", HelpMenu, nullptr, topic::kInfoMenu},
};

}  // namespace

// The span views the table itself, which has static storage, so it and pointers to its rows stay
// valid for the whole run.
std::span<const MenuItem> MenuItems() { return kItems; }

std::vector<gui::MenuTexts> MenuBarTexts() {
  std::vector<gui::MenuTexts> menus;
  // One entry for each title, even for a menu without rows, so that menu number n can be found at
  // index n - 1 below.
  for (const std::string_view title : kMenuTitles) menus.push_back(gui::MenuTexts{title, {}});
  for (const MenuItem& entry : kItems) {
    auto& items = menus[static_cast<std::size_t>(entry.menu - 1)].items;
    // Grows the list only when the number lies beyond its end, so the rows of a menu need not
    // stand in order; a number left out would remain as an empty text. With two items present,
    // number 3 resizes to 3 and fills index 2.
    if (items.size() < static_cast<std::size_t>(entry.number))
      items.resize(static_cast<std::size_t>(entry.number));
    items[static_cast<std::size_t>(entry.number - 1)] = entry.text;
  }
  return menus;
}

// A linear search by both numbers, since item numbers start again at 1 in each menu. Callers must
// test for nullptr.
const MenuItem* FindMenuItem(int menuNumber, int item) {
  for (const MenuItem& entry : kItems) {
    if (entry.menu == menuNumber && entry.number == item) return &entry;
  }
  return nullptr;
}

}  // namespace quorix::shell
