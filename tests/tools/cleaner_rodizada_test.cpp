// RODIZADA, the cleaner: recovering and deleting infected programs, the
// boot sector, the directory virus, read-only files and what it cannot see.
#include <gtest/gtest.h>

#include "tool_test_lab.h"

namespace quorix::tools::testing {
namespace {

TEST(CleanerRodizada, ACleanDirectoryHasNothingToRecover) {
  ToolLab t;
  // For a single directory a sound boot sector gets no row, while a run over the whole disk
  // reports "Boot sector is ok."
  EXPECT_EQ(t.Screen("RODIZADA C:\\DOS"),
            (Rows{"RODIZADA  virus cleaner", "Start cleaning on C:", "No file to recovered in C:\\DOS", ""}));
  EXPECT_EQ(t.Screen("RODIZADA C:\\DOS /D"),
            (Rows{"RODIZADA  virus cleaner", "Start cleaning on C:", "No file deleted in C:\\DOS", ""}));
}

TEST(CleanerRodizada, AComVirusWithAKnownLengthIsCutOutOfEveryProgram) {
  ToolLab t;
  t.PlantComVirus();
  t.Type("SONG");  // it infects another COM file
  // Taken after the virus has spread, so the 500 bytes it added to each of the two programs are
  // already missing from it.
  const std::int32_t freeBefore = t.hardDisk().FreeBytes();
  const auto infected = t.InfectedFiles(t.hardDisk());
  ASSERT_EQ(infected.size(), 2u);
  const Rows screen = t.Screen("RODIZADA C:");
  EXPECT_EQ(Rows(screen.begin(), screen.begin() + 4),
            (Rows{"RODIZADA  virus cleaner", "Start cleaning on C:", "Boot sector is ok.",
                  "Recover infected files:"}));
  for (const auto& path : infected) EXPECT_TRUE(HasRow(screen, " C:" + path + " recovered.")) << path;
  EXPECT_TRUE(t.InfectedFiles(t.hardDisk()).empty());
  // The virus's bytes are gone, and the space they took is free again.
  EXPECT_EQ(t.hardDisk().FreeBytes(), freeBefore + 2 * 500);
  // The program's length before the infection; with the virus still in it, it would be 500 bytes
  // longer.
  EXPECT_EQ(t.File("\\", "SONG.COM")->TotalSize(), 23927);
}

TEST(CleanerRodizada, AnOverwritingVirusCannotBeCutOut) {
  ToolLab t;
  // The size is the mark for overwriting instead of a number of bytes added, so there is no added
  // part that could be cut off.
  t.Plant(TestVirus("Overwriter", {VF::ComInfector}, virus::SizeOverwrites), t.File("\\", "SONG.COM"));
  const Rows screen = t.Screen("RODIZADA \\");
  EXPECT_TRUE(HasRow(screen, " C:\\SONG.COM (failed)"));
  // A failed recovery leaves the program on the disk and still infected.
  EXPECT_TRUE(t.File("\\", "SONG.COM")->Infected());
}

TEST(CleanerRodizada, DeletingTakesEveryInfectedProgramAndLeavesTheBootSector) {
  ToolLab t;
  t.PlantComVirus();
  t.hardDisk().InfectBoot();  // as a second virus might have left it
  const Rows screen = t.Screen("RODIZADA C: /D");
  EXPECT_EQ(Rows(screen.begin(), screen.begin() + 4),
            (Rows{"RODIZADA  virus cleaner",
                  "Start cleaning on C:", "Delete infected files:", " C:\\SONG.COM (deleted)"}));
  // The boot sector must not be called sound either, as it is still infected after the run.
  EXPECT_FALSE(HasRow(screen, "Boot sector is ok."));
  EXPECT_EQ(t.File("\\", "SONG.COM"), nullptr);
  EXPECT_TRUE(t.hardDisk().BootInfected());
}

TEST(CleanerRodizada, ABootVirusIsRecovered) {
  ToolLab t;
  t.PlantBootVirus();
  // The closing line does not take the place of the recovered boot sector.
  EXPECT_EQ(t.Screen("RODIZADA C:\\DOS"),
            (Rows{"RODIZADA  virus cleaner", "Start cleaning on C:", " Boot sector recovered.",
                  "No file to recovered in C:\\DOS", ""}));
  EXPECT_FALSE(t.hardDisk().BootInfected());
}

// The answers to the read-only question: only Y (in either case) goes on.
TEST(CleanerRodizada, AReadOnlyProgramIsRecoveredOrDeletedOnlyAfterAYes) {
  struct Case {
    const char* line;
    const char* answer;
    // Compared only when the program is still there, so it has no effect in the last case, where
    // the file is deleted.
    bool stillInfected;
    bool stillThere;
  };
  const Case cases[] = {
      {"RODIZADA \\SONG.COM", "N", true, true},    {"RODIZADA \\SONG.COM", "", true, true},
      {"RODIZADA \\SONG.COM", "YES", true, true},  {"RODIZADA \\SONG.COM", "y", false, true},
      {"RODIZADA \\SONG.COM /D", "N", true, true}, {"RODIZADA \\SONG.COM /D", "Y", false, false},
  };
  for (const auto& c : cases) {
    // A fresh lab for each case, since a Y recovers or deletes the program the next case starts
    // from.
    ToolLab t;
    t.PlantComVirus();
    t.File("\\", "SONG.COM")->readOnly = true;
    t.Answer({c.answer});
    const Rows rows = t.Type(c.line);
    const std::string what = std::string(c.line) + " answered \"" + c.answer + "\"";
    EXPECT_TRUE(HasRow(rows, "C:\\SONG.COM is write protected.")) << what;
    // Looked up again after the run: a pointer fetched earlier would keep the deleted file alive
    // and hide that it is gone from the disk.
    const auto song = t.File("\\", "SONG.COM");
    EXPECT_EQ(song != nullptr, c.stillThere) << what;
    if (song) {
      EXPECT_EQ(song->Infected(), c.stillInfected) << what;
      // Recovering must not clear the attribute, even after a yes.
      EXPECT_TRUE(song->readOnly) << what;
    }
  }
}

TEST(CleanerRodizada, TheQuestionEndsWithTwoBlanks) {
  ToolLab t;
  t.PlantComVirus();
  t.File("\\", "SONG.COM")->readOnly = true;
  t.Answer({"N"});
  // The echoed N stands behind the two blanks and keeps them from being trimmed off the row.
  EXPECT_TRUE(HasRow(t.Type("RODIZADA \\SONG.COM"), "Continue recovering (Y/N)?  N"));
}

TEST(CleanerRodizada, TheDirectoryVirusIsUndoneOnTheWholeFloppy) {
  ToolLab t;
  t.Insert(3);
  fsys::SimDisk& floppy = *t.fs().Floppy(3);
  // Taken before the virus is planted, unlike in the test of the COM virus. The run therefore has
  // to give back all the space the virus took, down to the last byte.
  const std::int32_t freeBefore = floppy.FreeBytes();
  // The entry planted below is the one the catalogue keeps, not the temporary made here.
  const auto& entry = quorix::testing::UseVirus(t.lab, TestVirus("Dirvirus", {VF::DirectoryInfector}, 1024));
  auto counter = t.fs().FindFile(fsys::ParseName("COUNTER.EXE"), *floppy.root);
  t.engine().PlantVirus(entry, floppy, counter.get());
  // Running the infected program is what makes the virus active on the floppy; the check after it
  // stops the test if that did not happen.
  t.Type("A:COUNTER");
  ASSERT_TRUE(floppy.DirVirusActive());
  const Rows screen = t.Screen("RODIZADA A:");
  // The directories are repaired as a whole, so no row names a single program.
  EXPECT_EQ(screen, (Rows{"RODIZADA  virus cleaner", "Start cleaning on A:", "Boot sector is ok.",
                          "Recover bad cluster.", "Recover infected Directories", ""}));
  EXPECT_FALSE(floppy.DirVirusInfected());
  EXPECT_FALSE(floppy.DirVirusActive());
  EXPECT_TRUE(t.InfectedFiles(floppy).empty());
  EXPECT_EQ(floppy.FreeBytes(), freeBefore);
}

TEST(CleanerRodizada, AResidentStealthVirusHidesFromTheCleaner) {
  ToolLab t;
  t.PlantResidentStealthVirus();
  const Rows screen = t.Screen("RODIZADA C:");
  EXPECT_EQ(screen[2], "Boot sector is ok.");
  EXPECT_EQ(screen[3], "No file to recovered in C:");
  // InfectedFiles still finds the infected programs, so the two rows above tell only what the
  // cleaner was able to see.
  EXPECT_FALSE(t.InfectedFiles(t.hardDisk()).empty());
}

TEST(CleanerRodizada, TheUnknownVirusIsNotRecoveredAndEachMissIsExplained) {
  ToolLab t;
  t.PlantUserVirus();
  t.TraceOn();
  t.Type("RODIZADA \\");
  EXPECT_TRUE(t.File("\\", "SONG.COM")->Infected());
  // Exactly one box, for the one infected program; its text stands in the middle of the three
  // lines.
  EXPECT_EQ(t.boxes, (std::vector<Rows>{{"", "\"UVO\" not detected in C:\\SONG.COM", ""}}));
}

TEST(CleanerRodizada, AWriteProtectedFloppyStopsTheRunBeforeAnythingIsCleaned) {
  ToolLab t;
  t.Insert(4);
  // The row "Start cleaning on" is absent, and the refusal of A: also keeps the run from going on
  // to C:.
  EXPECT_EQ(t.Screen("RODIZADA A:C:"),
            (Rows{"RODIZADA  virus cleaner", "This disk is write protected", "", ""}));
}

}  // namespace
}  // namespace quorix::tools::testing
