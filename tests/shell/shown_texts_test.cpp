// Texts a class reads, each where it shows: the menu, the Info and Help
// windows and the trace boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "dos/interpreter_test_lab.h"
#include "fsys/file_name.h"
#include "gui/menu_bar.h"
#include "gui/paged_text_window.h"
#include "shell/info/help_window_contents.h"
#include "shell/info/info_window_contents.h"
#include "shell/menu_table.h"
#include "shell/shell.h"
#include "support/virus_lab.h"

namespace quorix {
namespace {

using virus::VirusFeature;

struct ShellDosLab : testing::DosLab {
  // Built on the lab of the base class, which is constructed first.
  shell::Shell shell{lab};

  std::vector<std::string> Rows(const gui::PagedTextWindow& window) const {
    std::vector<std::string> texts;
    // Window rows are numbered from 1, so the last one is Rows() itself.
    for (int row = 1; row <= window.Rows(); ++row) texts.push_back(window.RowText(row));
    return texts;
  }
  // The second lines of the boxes shown, where the trace says what happens.
  std::vector<std::string> BoxLines() const {
    std::vector<std::string> lines;
    // The second line is read without a check, so each box shown in a case must have at least two.
    for (const auto& box : boxes) lines.push_back(box[1]);
    return lines;
  }
  // The result of the lookup is dereferenced at once: the hard disk's root directory must hold
  // COMMAND.COM when this is called.
  fsys::SimFile& CommandCom() {
    return *fs().FindFile(fsys::FileName83::Make("COMMAND", "COM"), *hardDisk().root);
  }
};

// Each case brings its own lab into the state that shows the text and returns the lines seen
// there, so menu, windows and trace boxes all pass through one comparison.
TEST(ShownTexts, AreSpeltRightWhereTheyShow) {
  const struct {
    const char* where;
    std::function<std::vector<std::string>(ShellDosLab&)> shown;
    std::string text;
  } cases[] = {
      {"the Info menu",
       [](ShellDosLab& t) {
         // A single item is wrapped as a list of one line to fit the common check.
         return std::vector<std::string>{std::string(t.shell.menuBar().ItemText(shell::menu::kInfo, 2))};
       },
       "Disinfection"},
      {"the Info window of a floppy without DOS",
       [](ShellDosLab& t) {
         t.shell.info().ShowDisk(5);
         return t.Rows(t.shell.infoWindow());
       },
       "You cannot boot from that disk"},
      {"the Help window's advice",
       [](ShellDosLab& t) {
         t.shell.help().ShowTopic(26, {});
         return t.Rows(t.shell.helpWindow());
       },
       "Advice: Info menu, Disinfection."},
      {"the Help window's Info menu",
       [](ShellDosLab& t) {
         t.shell.help().ShowTopic(28, {});
         return t.Rows(t.shell.helpWindow());
       },
       "Disinfection  how to remove it from"},
      {"the trace of a boot virus that reaches the hard disk",
       [](ShellDosLab& t) {
         const auto& virus = testing::UseVirus(
             t.lab, testing::TestVirus(
                        "Booter", {VirusFeature::FloppyBootInfector, VirusFeature::PartitionTableInfector},
                        virus::SizeNotApplicable));
         // A boot virus is planted on the disk itself, so there is no host file to pass. Reading
         // the floppy's boot sector afterwards is what lets it act and fills the trace boxes.
         t.lab.virus().PlantVirus(virus, *t.fs().Floppy(5), nullptr);
         t.lab.virus().BootSectorRead(*t.fs().Floppy(5));
         return t.BoxLines();
       },
       "Infection attack Partition table"},
      {"the trace of a cold boot after an infected COMMAND.COM started",
       [](ShellDosLab& t) {
         const auto& virus = testing::UseVirus(
             t.lab, testing::TestVirus("Shell virus", {VirusFeature::CommandComInfector}, 500));
         // The order matters: the file is infected first, then started as the interpreter, and
         // only then does the cold boot have an infected COMMAND.COM in use to report on.
         t.lab.virus().PlantVirus(virus, t.hardDisk(), &t.CommandCom());
         t.lab.virus().InterpreterStarted(*t.hardDisk().root, t.CommandCom());
         t.lab.virus().ColdBoot();
         return t.BoxLines();
       },
       "The currently used COMMAND.COM was disinfected"},
  };
  for (const auto& c : cases) {
    // A new lab for each case, so that no planted virus, open window or earlier box can supply the
    // text.
    ShellDosLab t;
    const std::vector<std::string> shown = c.shown(t);
    // A whole line must be equal, not just contain the text, so a changed line break or added
    // padding fails as well as a misspelling. The message then prints the lines that were shown.
    EXPECT_TRUE(std::find(shown.begin(), shown.end(), c.text) != shown.end())
        << c.where << " shows no \"" << c.text << "\"; it shows:\n"
        << ::testing::PrintToString(shown);
  }
}

}  // namespace
}  // namespace quorix
