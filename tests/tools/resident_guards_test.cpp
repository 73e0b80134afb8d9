// VIVIRIR and RUVOVARA: going resident and leaving, the stopper at every
// program start, and the watch guard's question before each kind of write.
#include <gtest/gtest.h>

#include "tool_test_lab.h"
#include "tools/tools.h"

namespace quorix::tools::testing {
namespace {

// The VIVIRIR lines build on one another: load, load again, unload, unload again. Each message
// depends on the state the line before it left, so their order cannot change.
TEST(ResidentGuards, EachGuardLoadsOnceAndUnloadsOnce) {
  ToolLab t;
  EXPECT_EQ(t.Screen("VIVIRIR"),
            (Rows{"VIVIRIR  resident virus stopper", "VIVIRIR has been loaded in memory.", "", ""}));
  // A resident guard is listed under its name followed by " TSR".
  EXPECT_TRUE(t.Resident("VIVIRIR TSR"));
  EXPECT_EQ(t.Screen("VIVIRIR"),
            (Rows{"VIVIRIR  resident virus stopper", "VIVIRIR has been already loaded.", "", ""}));
  EXPECT_EQ(t.Screen("VIVIRIR /R"),
            (Rows{"VIVIRIR  resident virus stopper", "VIVIRIR has been unloaded from", "memory.", "", ""}));
  EXPECT_FALSE(t.Resident("VIVIRIR TSR"));
  EXPECT_EQ(t.Screen("VIVIRIR /R"),
            (Rows{"VIVIRIR  resident virus stopper", "No previously loaded VIVIRIR to", "unload.", "", ""}));
  // The watch guard writes no closing line of its own.
  EXPECT_EQ(t.Screen("RUVOVARA"),
            (Rows{"RUVOVARA  resident watch guard", "RUVOVARA has been loaded in memory.", ""}));
  EXPECT_TRUE(t.Resident("RUVOVARA TSR"));
}

// Only the one letter Y, in either case, lets the deletion go ahead.
TEST(ResidentGuards, TheWatchGuardAsksBeforeADeletion) {
  struct Case {
    const char* answer;
    bool deleted;
  };
  for (const Case c :
       {Case{"Y", true}, Case{"y", true}, Case{"N", false}, Case{"YES", false}, Case{"", false}}) {
    // A new machine for each answer, since a Y deletes the file that the next case needs.
    ToolLab t;
    t.Type("RUVOVARA");
    t.Answer({c.answer});
    const Rows rows = t.Type("DEL \\USER\\C1000.COM");
    const std::string question = std::string("Are you sure (Y/N)?  ") + c.answer;
    // Cut like the rows themselves: with the empty answer the two blanks after the question mark
    // go as well.
    const std::string asked(gui::WithoutTrailingBlanks(question));
    Rows expected = {"", "RUVOVARA TSR has been activated.", "file(s) delete", asked};
    if (c.deleted) {
      expected.push_back("");
    } else {
      // A refusal adds one row of its own before the closing blank one.
      expected.insert(expected.end(), {"Deleting aborted.", ""});
    }
    EXPECT_EQ(rows, expected) << "answer \"" << c.answer << "\"";
    // The file has to be gone exactly when the answer was a Y, so a refusal that deletes all the
    // same would show here.
    EXPECT_EQ(t.File("\\USER", "C1000.COM") == nullptr, c.deleted) << "answer \"" << c.answer << "\"";
  }
}

TEST(ResidentGuards, OptionsChangeAResidentGuardAndLoadingSwitchesEveryGuardOn) {
  ToolLab t;
  // A reference to the live settings, not a copy, so that each call of the function below sees
  // what the last typed line changed.
  const WatchSettings& watch = t.lab.tools().Watch();
  auto on = [&] {
    return std::vector<bool>{watch.deleteGuard, watch.formatGuard, watch.fileWriteGuard,
                             watch.sectorWriteGuard, watch.stayResidentGuard};
  };
  // The option does not narrow the guard while it is being loaded: all five kinds are on until the
  // same line is typed a second time.
  t.Type("RUVOVARA +D");
  EXPECT_EQ(on(), (std::vector<bool>{true, true, true, true, true})) << "loaded";
  t.Type("RUVOVARA +D");
  EXPECT_EQ(on(), (std::vector<bool>{true, false, false, false, false})) << "+D";
  // Options replace the set and do not add to it: +D from the line before is off again.
  t.Type("RUVOVARA +F +WF");
  EXPECT_EQ(on(), (std::vector<bool>{false, true, true, false, false})) << "+F +WF";
  t.Type("RUVOVARA +WS +TSR");
  EXPECT_EQ(on(), (std::vector<bool>{false, false, false, true, true})) << "+WS +TSR";
  // +W passes the check as a part of "+WF +WS" and switches nothing on.
  t.Type("RUVOVARA +W");
  EXPECT_EQ(on(), (std::vector<bool>{false, false, false, false, false})) << "+W";
  // Without an option a resident guard is switched on in full, even after +W has left it with
  // nothing to guard.
  EXPECT_TRUE(HasRow(t.Type("RUVOVARA"), "RUVOVARA has been already loaded."));
  EXPECT_EQ(on(), (std::vector<bool>{true, true, true, true, true})) << "again";
}

// A line of the table is run once under its own option and then under each of the other four.
struct GuardedWrite {
  const char* option;
  const char* line;
  Rows question;  // what the guard says before it asks
};

TEST(ResidentGuards, EachOptionGuardsTheKindOfWriteItNames) {
  const std::vector<GuardedWrite> cases = {
      {"+WF", "COPY \\SONG.COM \\TEMP", {"Write access to a file C:\\TEMP\\SONG.COM"}},
      {"+WF", "ZORADODE \\SONG.COM", {"Write access to a file C:\\SONG.COM"}},
      {"+WS", "SYS C:", {"Write access to sector in C:"}},
      {"+F", "FORMAT A:", {"Format the Disk"}},
      {"+TSR", "VIVIRIR", {"VIVIRIR  tries to stay memory", "resident"}},
  };
  for (const auto& c : cases) {
    ToolLab t;
    t.Insert(5);
    t.Type("RUVOVARA");
    // Loading switches all five guards on, so a second line is needed to leave just the one under
    // test.
    t.Type(std::string("RUVOVARA ") + c.option);
    // Taken once the guard is set up, so that only the guarded line could make a difference.
    const std::string before = t.Disks();
    // Every question gets the same answer, so the table need not say how many a line asks.
    t.AnswerEveryQuestion("N");
    const Rows rows = t.Type(c.line);
    const std::string what = std::string(c.option) + ": " + c.line;
    auto asked = std::find(rows.begin(), rows.end(), "RUVOVARA TSR has been activated.");
    // Has to stop the test: the rows after this one are read next, and there are none if the guard
    // kept silent.
    ASSERT_NE(asked, rows.end()) << what;
    // Only the rows between the guard's heading and its question are compared. For +TSR these are
    // two, as the text runs over the line.
    EXPECT_EQ(Rows(asked + 1, asked + 1 + static_cast<long>(c.question.size())), c.question) << what;
    // A refused write may leave no trace, neither a file nor a changed sector.
    EXPECT_EQ(t.Disks(), before) << what;
    // The same write under every other option passes without a question.
    for (const char* other : {"+D", "+F", "+WF", "+WS", "+TSR"}) {
      // Five lines under four other options each make 20 runs, every one on its own machine.
      if (std::string(other) == c.option) continue;
      ToolLab u;
      u.Insert(5);
      u.Type("RUVOVARA");
      u.Type(std::string("RUVOVARA ") + other);
      // Y lets a line go on past any question of its own. What counts here is that the guard's
      // heading does not appear.
      u.AnswerEveryQuestion("Y");
      EXPECT_FALSE(HasRow(u.Type(c.line), "RUVOVARA TSR has been activated.")) << what << " under " << other;
    }
  }
}

TEST(ResidentGuards, ARefusedResidencyLeavesOnlyTheGuardsWords) {
  ToolLab t;
  t.Type("RUVOVARA");
  t.Answer({"N"});
  // VIVIRIR's own heading comes first, as the guard steps in only when it tries to stay. There is
  // no row saying that it has been loaded.
  EXPECT_EQ(t.Type("VIVIRIR"),
            (Rows{"VIVIRIR  resident virus stopper", "", "RUVOVARA TSR has been activated.",
                  "VIVIRIR  tries to stay memory", "resident", "Are you sure (Y/N)?  N",
                  "Memory resident loading aborted.", "", ""}));
  EXPECT_FALSE(t.Resident("VIVIRIR TSR"));
}

TEST(ResidentGuards, TheWatchGuardKeepsAVirusOutOfMemory) {
  ToolLab t;
  t.Type("RUVOVARA");
  // The virus comes after the guard is loaded, so its attempt to stay resident is the one the
  // guard asks about.
  t.Plant(TestVirus("Stayer", {VF::Resident, VF::ComInfector}, 500), t.File("\\", "SONG.COM"));
  t.AnswerEveryQuestion("N");
  const Rows rows = t.Type("SONG");
  EXPECT_TRUE(HasRow(rows, "program tries to stay memory"));
  // The refusal reaches the virus engine too, not only the list of resident programs.
  EXPECT_FALSE(t.engine().IsResident());
}

TEST(ResidentGuards, TheStopperStopsAnInfectedProgramBeforeItsVirusActs) {
  ToolLab t;
  t.Type("VIVIRIR");
  t.PlantComVirus();
  // Nothing of SONG's own output is among the rows: the start ends with the stopper's message.
  EXPECT_EQ(t.Type("SONG"), (Rows{"VIVIRIR TSR has been activated.", "SONG.COM is infected with: Comvirus",
                                  "Program stopped.", ""}));
  // The carrier is still the only infected program, so the virus has not spread; nor, as the next
  // check shows, was it activated.
  EXPECT_EQ(t.InfectedFiles(t.hardDisk()), (Rows{"\\SONG.COM"}));
  EXPECT_EQ(t.engine().ActivationCount(), 0);
  EXPECT_FALSE(t.Resident("SONG"));
}

TEST(ResidentGuards, AStealthVirusAndTheUnknownVirusGetPastTheStopper) {
  // Once the stealth virus is resident, its programs look clean.
  ToolLab t;
  t.PlantResidentStealthVirus();
  ASSERT_TRUE(t.engine().IsResident());
  // The guard is loaded after the virus has become resident, the order in which the stopper has
  // nothing to see.
  t.Type("VIVIRIR");
  EXPECT_FALSE(HasRow(t.Type("SONG"), "VIVIRIR TSR has been activated."));

  ToolLab u;
  u.Type("VIVIRIR");
  u.PlantUserVirus();
  u.TraceOn();
  u.Type("SONG");
  // The virus did run, so the stopper has let the program start.
  EXPECT_GT(u.engine().ActivationCount(), 0);
  // Only the first box is compared, since the running virus may bring up boxes of its own after
  // it.
  EXPECT_EQ(u.boxes.front(), (Rows{"", "\"UVO\" not detected in C:\\SONG.COM", ""}));
  // A clean program brings the box up too, with no place named.
  u.boxes.clear();
  u.Type("\\USER\\C1000");
  EXPECT_EQ(u.boxes, (std::vector<Rows>{{"", "\"UVO\" not detected in ", ""}}));
}

TEST(ResidentGuards, StartedFromFloppy4AGuardIsTheSameGuard) {
  ToolLab t;
  t.Insert(4);
  // Started from the floppy without its extension, the guard goes by the same resident name as the
  // one from the hard disk.
  EXPECT_TRUE(HasRow(t.Type("A:VIVIRIR"), "VIVIRIR has been loaded in memory."));
  EXPECT_TRUE(t.Resident("VIVIRIR TSR"));
  t.Type("A:\\RUVOVARA");
  EXPECT_TRUE(t.Resident("RUVOVARA TSR"));
}

TEST(ResidentGuards, UnderAnotherNameAGuardIsNotRecognised) {
  ToolLab t;
  // Typed with path and extension, the guard takes the name "RUVOVARA.EXE". It does load, but it
  // is listed under another name than the one it is known by, so the deletion below passes without
  // a question.
  EXPECT_TRUE(HasRow(t.Type("\\ANTIVIR\\RUVOVARA.EXE"), "RUVOVARA.EXE has been loaded in memory."));
  EXPECT_TRUE(t.Resident("RUVOVARA.EXE TSR"));
  // Not one row, so the guard's heading did not appear either.
  EXPECT_EQ(t.Type("DEL \\USER\\C1000.COM"), Rows{});
  EXPECT_EQ(t.File("\\USER", "C1000.COM"), nullptr);
  t.Type("\\ANTIVIR\\VIVIRIR.EXE");
  t.PlantComVirus();
  // The stopper is passed by in the same way: it is loaded under its file name and says nothing
  // about the infected program.
  EXPECT_FALSE(HasRow(t.Type("SONG"), "VIVIRIR TSR has been activated."));
}

}  // namespace
}  // namespace quorix::tools::testing
