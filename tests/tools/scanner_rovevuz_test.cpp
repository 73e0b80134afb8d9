// ROVEVUZ, the scanner, on the machines a lesson starts from: clean, with a
// program virus, a boot virus, the directory virus, a resident stealth virus
// and the unknown virus "UVO".
#include <gtest/gtest.h>

#include <algorithm>

#include "tool_test_lab.h"

namespace quorix::tools::testing {
namespace {

TEST(ScannerRovevuz, ACleanMachineIsOkEverywhere) {
  ToolLab t;
  // Every part gets its "(Ok)" in the order memory, boot sector, files. The count is 20, fewer
  // than the files on the disk, because only programs are scanned.
  EXPECT_EQ(
      t.Screen("ROVEVUZ C:"),
      (Rows{"ROVEVUZ  virus scanner", " Main memory (Ok)", "Start scanning on C:", " Boot sector (Ok)",
            " 20 files were scanned.", " Virus scan completed in C:", "No virus signature was found.", ""}));
}

TEST(ScannerRovevuz, TheMemoryCounterRunsOnOneRowAndThenMakesWayForTheResult) {
  ToolLab t;
  // Type gives every row as it was written, Screen only what is left at the end; the test needs
  // both to see the counter run and then vanish.
  const Rows rows = t.Type("ROVEVUZ C:\\DOS");
  // Each count was written on the row below the heading, over the last one.
  ASSERT_GE(rows.size(), 12u);
  EXPECT_EQ(rows[1], "Checking memory for all known viruses.");
  EXPECT_EQ(rows[2], "64KB");
  // The count goes up by 64KB a row: rows 2 to 11 are ten steps, and 10 * 64 = 640.
  EXPECT_EQ(rows[11], "640KB");
  EXPECT_EQ(t.Screen("ROVEVUZ C:\\DOS"),
            (Rows{"ROVEVUZ  virus scanner", " Main memory (Ok)", "Start scanning on C:", " Boot sector (Ok)",
                  " 3 files were scanned.", " Virus scan completed in C:\\DOS",
                  "No virus signature was found.", ""}));
}

TEST(ScannerRovevuz, SkippingMemoryStartsWithTheDrive) {
  ToolLab t;
  // No drive is given either, so the scan falls back on C:.
  const Rows screen = t.Screen("ROVEVUZ /SM");
  ASSERT_GE(screen.size(), 2u);
  EXPECT_EQ(screen[1], "Start scanning on C:");
}

TEST(ScannerRovevuz, AProgramVirusIsNamedWithTheProgramItInfected) {
  ToolLab t;
  t.PlantComVirus();
  // The program is named where it is met, the virus only in the closing line.
  EXPECT_EQ(t.Screen("ROVEVUZ C:"),
            (Rows{"ROVEVUZ  virus scanner", " Main memory (Ok)", "Start scanning on C:", " Boot sector (Ok)",
                  " C:\\SONG.COM infected.", " 20 files were scanned.",
                  " Virus scan completed in C:", "Found signature of virus: Comvirus", ""}));
}

TEST(ScannerRovevuz, ABootVirusIsFoundInTheBootSector) {
  ToolLab t;
  t.PlantBootVirus();
  // With /SM the memory row is missing, and no program is listed, as the virus sits in the boot
  // sector alone.
  EXPECT_EQ(t.Screen("ROVEVUZ C: /SM"),
            (Rows{"ROVEVUZ  virus scanner", "Start scanning on C:", " Boot sector infected.",
                  " 20 files were scanned.",
                  " Virus scan completed in C:", "Found signature of virus: Bootvirus", ""}));
}

TEST(ScannerRovevuz, TheDirectoryVirusShowsInEveryProgramItClaims) {
  ToolLab t;
  t.Plant(TestVirus("Dirvirus", {VF::DirectoryInfector}, 1024), t.File("\\", "COUNTER.EXE"));
  // Only COUNTER.EXE was planted; the other three programs checked below get the virus through
  // this start.
  t.Type("COUNTER");  // the directory virus claims the root's programs
  const Rows screen = t.Screen("ROVEVUZ \\ /SM");
  for (const char* path : {"C:\\COMMAND.COM", "C:\\SPIEL.EXE", "C:\\SONG.COM", "C:\\COUNTER.EXE"})
    EXPECT_TRUE(HasRow(screen, std::string(" ") + path + " infected.")) << path;
  EXPECT_TRUE(HasRow(screen, "Found signature of virus: Dirvirus"));
}

TEST(ScannerRovevuz, AResidentStealthVirusIsSeenInMemoryOnly) {
  ToolLab t;
  t.PlantResidentStealthVirus();
  ASSERT_TRUE(t.engine().IsResident());
  const Rows screen = t.Screen("ROVEVUZ C:");
  EXPECT_EQ(screen[1], " Main memory infected.");
  // Both conditions are needed: " Main memory infected." has the same ending and is expected, so
  // only rows that begin with a path on C: count against the scanner.
  for (const auto& row : screen) EXPECT_FALSE(row.ends_with(" infected.") && row.starts_with(" C:")) << row;
  EXPECT_TRUE(HasRow(screen, "Found signature of virus: Stealthy"));
  // Without the memory check nothing is found at all.
  EXPECT_TRUE(HasRow(t.Screen("ROVEVUZ C: /SM"), "No virus signature was found."));
}

TEST(ScannerRovevuz, AResidentStealthVirusExplainsEachMissInTraceMode) {
  ToolLab t;
  t.PlantResidentStealthVirus();
  t.TraceOn();
  // Drops the boxes from setting up, so that only those of the next line are counted.
  t.boxes.clear();
  t.Type("ROVEVUZ C:\\ /SM");
  // One box for each infected program of the root (the virus's own boxes,
  // as it strikes before the line, come first).
  std::size_t inRoot = 0;
  // The search starts at 1 to pass over the leading backslash. In \SONG.COM it finds no other, so
  // the program counts as one of the root; in \USER\C1000.COM it finds one at 5, which adds 0.
  for (const auto& path : t.InfectedFiles(t.hardDisk())) inRoot += path.find('\\', 1) == std::string::npos;
  // With no infected program in the root the comparison below would be 0 with 0 and prove nothing.
  ASSERT_GT(inRoot, 0u);
  EXPECT_EQ(t.BoxesSaying("because virus is STEALTH virus", " and virus is resident."), inRoot);
  // SONG.COM's box may stand anywhere among the others, so it is searched for and not taken by its
  // place.
  EXPECT_TRUE(std::any_of(t.boxes.begin(), t.boxes.end(), [](const std::vector<std::string>& box) {
    return box[0] == "\"Stealthy\" not detected in C:\\SONG.COM,";
  }));
}

TEST(ScannerRovevuz, TheUnknownVirusIsNeverFoundAndEachMissIsExplained) {
  ToolLab t;
  t.PlantUserVirus();
  t.TraceOn();
  const Rows screen = t.Screen("ROVEVUZ C:");
  EXPECT_TRUE(HasRow(screen, "No virus signature was found."));
  // One box for the one infected program; the 19 clean ones bring up none.
  EXPECT_EQ(t.boxes, (std::vector<Rows>{{"", "\"UVO\" not detected in C:\\SONG.COM", ""}}));
}

TEST(ScannerRovevuz, DataFilesAreNeverScannedNorCounted) {
  ToolLab t;
  // The pattern names batch files, and a match is not enough: they are not programs, so the count
  // stays at 0.
  const Rows screen = t.Screen("ROVEVUZ \\*.BAT /SM");
  EXPECT_TRUE(HasRow(screen, " 0 file was scanned."));
  EXPECT_TRUE(HasRow(t.Screen("ROVEVUZ \\SONG.COM /SM"), " 1 file was scanned."));
  // A directory without a program ends with the same row as a pattern that picks none.
  EXPECT_TRUE(HasRow(t.Screen("ROVEVUZ \\TEMP /SM"), " 0 file was scanned."));
}

}  // namespace
}  // namespace quorix::tools::testing
