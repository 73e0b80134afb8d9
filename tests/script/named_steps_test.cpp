// Named steps through the whole program: each does what its name says, and
// each that does not fit what the screen shows stops the run at its line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/script/run_script.h"

namespace quorix::script {
namespace {

// Runs a script to its end in the constructor and keeps the exit code and both output streams, so
// a test only has to look at the results. The script is handed over as text, and error messages
// call it <stdin>.
struct LabRun {
  explicit LabRun(const std::string& script) {
    RunnerOptions options;
    options.fromPrompt = true;
    // The streams are declared below, but all members are ready before the constructor's body
    // runs.
    code = RunScript(options, script, out, err);
  }
  // Looks at standard output only; errors are in err.
  bool Printed(const std::string& text) const { return out.str().find(text) != std::string::npos; }
  // Not a code that the tests expect, which are 0 and 1.
  int code = -1;
  std::ostringstream out;
  std::ostringstream err;
};

TEST(NamedSteps, EachStepDoesWhatItsNameSays) {
  // One script with the texts it must print and one it must not. A case that gives its own absent
  // text replaces the default, so "line " is then no longer checked.
  struct Case {
    const char* what;
    std::string script;
    std::vector<std::string> printed;  // in this order
    std::string absent = "line ";      // nowhere in the output
  };
  // Several cases repeat a step to show its effect. The check box is listed three times: empty,
  // ticked by @pick, and still ticked when the dialogue is opened again after Ok. @protect 5
  // stands twice because it switches: the first call makes md fail, the second lets the same
  // command work.
  const Case cases[] = {
      {"@menu: the Info window shows main memory",
       "@menu Info \"Main Memory\"\n@info\n",
       {"--- info 1/1\nIBMIO.SYS\nIBMDOS.SYS\nCOMMAND.COM\n"}},
      {"@menu ignores case, and a separator answers to its word",
       "@menu help \"dos commands\"\n@help\n@menu Help usage\n@help\n",
       {"--- help 12/29\n", "--- help 12/29\n"}},
      {"@menu reaches a Settings item: Trace Mode off, the virus works without a box",
       "@menu Settings \"Trace Mode\"\n@menu Virus Examples\n@pick Cascade\n@plant 3\n@pick "
       "SONG.COM\n@insert 3\n"
       "a:song\n@menu Info \"Disk 3\"\n@info\n",
       {"C:\\> a:song\n", "RECHNER.COM      58188   (infected)\n"},
       "[box]"},
      {"@pick turns the pages through more... to a line on page 8",
       "@menu Virus All\n@pick Yankee Doodle\n@plant 5\n",
       {"[list] more... | Typo Boot | Unashamed", "[box]  | no infectable files found | \n"}},
      {"@pick ticks a check box, and Ok closes the dialogue",
       "@menu Virus unknown\n@pick Stealth\n@pick Ok\n@menu Virus unknown\n@key Esc\n",
       {"| [ ] Stealth |", "| [X] Stealth |", "| [X] Stealth |"}},
      {"@plant: the virus dropped on floppy 3 asks for its program, @pick takes it",
       "@menu Virus Examples\n@pick Cascade\n@plant 3\n@pick song.com\n@menu Info \"Disk 3\"\n@info\n",
       {"[list] SPIEL.EXE | UHR.EXE | RECHNER.COM | SONG.COM", "SONG.COM         25628   (infected)\n"}},
      {"@insert and @eject: floppy 3 in drive A: and out again",
       "@insert 3\ndir a:\n@eject\n@insert 2\ndir a:\n",
       {"C:\\> dir a:\n", "SONG     COM", "C:\\> dir a:\n", "COMMAND  COM"}},
      {"@protect: floppy 5 write-protected refuses a new directory, and again writable takes it",
       "@protect 5\n@insert 5\nmd a:\\new\n@protect 5\nmd a:\\new\ndir a:\n",
       {"Disk is write protected\n", "C:\\> md a:\\new\n", "NEW          <DIR>"}},
      {"@rightclick: each place shows its help topic",
       "@rightclick floppy 2\n@help\n@rightclick computer\n@help\n@rightclick desktop\n@help\n@rightclick "
       "virus\n@help\n",
       {"--- help 11/29\nDISKS AND THEIR KEYS\n", "--- help 22/29\nMENU STATE\n",
        "--- help 8/29\nTHE MOUSE\n", "THE VIRUS PICTURE\n"}},
      {"@pick takes a directory by its name, as the list shows it to a reader",
       "@insert 5\nmd a:\\sub\ncopy c:\\song.com a:\\sub\n@eject\n@menu Virus Examples\n@pick Cascade\n"
       "@plant 5\n@pick sub\n@pick SONG.COM\n@menu Info \"Disk 5\"\n@info\n",
       {"[list] SUB            (DIR)\n", "[list] ..             (DIR) | SONG.COM\n",
        "\\SUB\\:\nSONG.COM         25628   (infected)\n"}},
      {"@close closes the box that waits, @close all each one until the program waits for more",
       "@menu Virus Examples\n@pick Cascade\n@plant 3\n@pick SONG.COM\n@insert 3\na:song\n@close\n@close "
       "all\n"
       "@close all\nver\n@close all\n",
       {"[box]  | Virus in program becoming active | \n", "[box]  | Virus terminates and stays resident | \n",
        "C:\\> ver\n[box]  | Resident virus becoming active | \n", "[box]  | Infecting C:\\SONG.COM | \n",
        "restricted simulation of DOS 3.2\n"}},
      {"@page turns the Info and the Help window to a page, back and forth",
       "@menu Info Disinfection\n@page info 2\n@info\n@page info 1\n@info\n@page help 12\n@help\n"
       "@page help 3\n@help\n",
       {"--- info 2/4\n", "--- info 1/4\n", "--- help 12/29\n", "--- help 3/29\n"}},
  };
  for (const Case& c : cases) {
    const LabRun run(c.script);
    EXPECT_EQ(run.code, 0) << c.what << "\n" << run.err.str();
    // Each text is searched for after the end of the one before, which checks the order and makes
    // a repeated text need its own place. The two "--- help 12/29" lines must be two printed
    // pages, not one found twice.
    std::size_t from = 0;
    for (const std::string& text : c.printed) {
      const std::size_t at = run.out.str().find(text, from);
      EXPECT_NE(at, std::string::npos)
          << c.what << ": \"" << text << "\" missing after position " << from << " in\n"
          << run.out.str();
      // After a missing text the position stays, so the remaining ones are still searched for from
      // the last match.
      if (at != std::string::npos) from = at + text.size();
    }
    EXPECT_FALSE(run.Printed(c.absent)) << c.what << "\n" << run.out.str();
  }
}

// Expects exit code 1 and one message for each script. Some steps name something that does not
// exist; others are valid but come at the wrong moment, while a list or box is shown or a program
// runs.
TEST(NamedSteps, AStepThatDoesNotFitStopsAtItsLineAndDoesNothingMore) {
  struct Case {
    std::string script;
    std::string message;  // the whole of standard error
  };
  const Case cases[] = {
      {"@menu Colours Red\nver\n",
       "<stdin>:1: no menu \"Colours\" on the menu bar (QUORIX, State, Virus, Settings, Info, Help)\n"},
      {"cls\n@menu Virus Nothing\nver\n",
       "<stdin>:2: no item \"Nothing\" in the menu Virus (examples, com infecting, exe infecting, overlay "
       "infect., "
       "command.com, boot sector, resident, stealth, encryption, all, unknown)\n"},
      {"@pick Stoned\nver\n", "<stdin>:1: no selection list is shown to pick \"Stoned\" from\n"},
      {"@menu Virus Examples\n@pick Michelangelo\nver\n",
       "<stdin>:2: no line \"Michelangelo\" in the list, which shows: 4096 | Amst | Cascade | Dir-II | "
       "Stoned\n"},
      {"@menu Virus Examples\n@menu Info Virus\nver\n",
       "<stdin>:2: the menu bar cannot be reached: a selection list is shown\n"},
      {"@insert 3\n@insert 2\nver\n",
       "<stdin>:2: floppy 2 cannot be inserted: floppy 3 is in drive A: (@eject it first)\n"},
      {"@eject\nver\n", "<stdin>:1: nothing to eject: drive A: is empty\n"},
      {"@menu Virus Examples\n@pick Stoned\n@plant 5\n@insert 5\nver\n",
       "<stdin>:4: the floppy cannot be inserted: a message box is shown\n"},
      {"uhr\n@protect 1\nver\n",
       "<stdin>:2: the floppy's write protection cannot be switched: the program is busy and does not wait "
       "at a "
       "prompt\n"},
      {"@menu Virus Examples\n@rightclick virus\nver\n",
       "<stdin>:2: no help for a right click now: a selection list is shown\n"},
      {"@close\nver\n", "<stdin>:1: no message or trace box waits to be closed\n"},
      {"@page info 1\nver\n", "<stdin>:1: the Info window is not shown\n"},
      {"@menu Info \"Main Memory\"\n@page info 2\nver\n",
       "<stdin>:2: the Info window has no page 2: it has 1\n"},
  };
  for (const Case& c : cases) {
    const LabRun run(c.script);
    EXPECT_EQ(run.code, 1) << c.script;
    // Compares the whole of standard error, so a second message would fail the case as well.
    EXPECT_EQ(run.err.str(), c.message) << c.script;
    // The typed command together with the start of its answer shows that ver ran; neither is
    // expected after the stop.
    EXPECT_FALSE(run.Printed("C:\\> ver\nrestricted")) << c.script << " went on:\n" << run.out.str();
  }
}

// The page shown is the one the user sees once the program waits again.
TEST(NamedSteps, DisplayStepsShowTheLaboratoryOnceTheProgramWaitsAgain) {
  // Straight after a menu command: the command has run.
  const LabRun afterMenu("@key Esc\n@key Right 4\n@key Down 2\n@key Enter\n@info\n");
  // Nothing may be printed before the page, so it has to be the very first output.
  EXPECT_TRUE(afterMenu.out.str().starts_with("--- info 1/1\nIBMIO.SYS\n")) << afterMenu.out.str();

  // After a cold boot chosen from the menu by keys (its box says the virus left memory):
  // the boot is over, and memory holds DOS alone.
  const LabRun afterBoot(
      "@menu Virus Examples\n@pick Cascade\n@plant 3\n@pick SONG.COM\n@insert 3\na:song\n@key Enter 4\n"
      "@menu Info \"Main Memory\"\n@info\n@eject\n@key Esc\n@key Right\n@key Down 2\n@key Enter\n@key "
      "Enter\n@info\n");
  EXPECT_EQ(afterBoot.code, 0) << afterBoot.err.str();
  const std::string out = afterBoot.out.str();
  const std::size_t resident = out.find("--- info 1/1\nIBMIO.SYS\nIBMDOS.SYS\nCOMMAND.COM\nCascade\n");
  // Starts at the resident page, so the same words printed earlier, as when the program starts, do
  // not count as the boot.
  const std::size_t booted = out.find("restricted simulation of DOS 3.2\n", resident);
  ASSERT_NE(resident, std::string::npos) << out;
  ASSERT_NE(booted, std::string::npos) << out;
  // Compares two positions: the first Info page after the boot, and the first one where a blank
  // line follows COMMAND.COM. They are equal only if that first page already lists DOS alone; a
  // page that still shows Cascade would be found earlier than the other.
  EXPECT_EQ(out.find("--- info", booted),
            out.find("--- info 1/1\nIBMIO.SYS\nIBMDOS.SYS\nCOMMAND.COM\n\n", booted))
      << out;
  // If no page was printed at all, both searches above give npos and count as equal, so the page's
  // presence is checked separately.
  EXPECT_NE(out.find("--- info", booted), std::string::npos) << out;
}

}  // namespace
}  // namespace quorix::script
