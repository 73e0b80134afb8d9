// DEL, COPY, REN, DATE and TIME: their questions, counts and messages.
#include <gtest/gtest.h>

#include "interpreter_test_lab.h"

namespace quorix::testing {
namespace {

using Rows = std::vector<std::string>;

TEST(Del, AsksBeforeAllFilesAndAcceptsOnlyY) {
  DosLab t;
  // Each refusal must leave all four files, so one lab serves the whole loop and the final "y"
  // still finds four to delete.
  for (const char* no : {"YES", "", " y", "n"}) {
    // The answer is given before the command is typed, because Type returns the rows of the
    // finished command, its question included.
    t.Answer({no});
    std::string row = std::string("Are you sure (Y/N)?  ") + no;
    row.erase(row.find_last_not_of(' ') + 1);  // rows are recorded without trailing blanks
    EXPECT_EQ(t.Type("DEL \\USER\\*.*"), (Rows{row})) << "answer \"" << no << "\"";
    EXPECT_EQ(t.Dir("\\USER")->files.Count(), 4u) << "answer \"" << no << "\"";
  }
  const std::int32_t free = t.hardDisk().FreeBytes();
  t.Answer({"y"});
  EXPECT_EQ(t.Type("DEL \\USER\\*.*"), (Rows{"Are you sure (Y/N)?  y", "       4 files deleted"}));
  EXPECT_TRUE(t.Dir("\\USER")->files.RingIsEmpty());
  // Exact file sizes come back, not whole clusters: 17000 bytes for the four files.
  EXPECT_EQ(t.hardDisk().FreeBytes(), free + 10000 + 1000 + 1000 + 5000);
}

TEST(Del, CountsOnlyMoreThanTwoAndReportsEachFailure) {
  DosLab t;
  // The first call removes both .COM files without a count, so the same line then finds nothing.
  // The six .EXE files after that are enough for a count.
  EXPECT_EQ(t.Type("DEL \\USER\\*.COM"), (Rows{})) << "two deletions say nothing";
  EXPECT_EQ(t.Type("DEL \\USER\\*.COM"), (Rows{"File not found"}));
  EXPECT_EQ(t.Type("DEL \\ANTIVIR\\*.EXE"), (Rows{"       6 files deleted"}));
  EXPECT_EQ(t.Type("DEL \\DOS"), (Rows{"File not found"})) << "a directory is no pattern";
  EXPECT_EQ(t.Type("DEL \\NONE\\X"), (Rows{"Invalid directory"}));
  EXPECT_EQ(t.Type("DEL"), (Rows{"Invalid number of parameters"}));
  EXPECT_EQ(t.Type("DEL IBMIO.SYS"), (Rows{"File not found"})) << "hidden files are skipped";
  t.Insert(1);
  // Three visible .COM files match, and each failed deletion prints its own message; no count
  // follows.
  EXPECT_EQ(t.Type("DEL A:*.COM"),
            (Rows{"Disk is write protected", "Disk is write protected", "Disk is write protected"}));
  t.Eject();
  t.Insert(2);
  EXPECT_EQ(t.Type("DEL A:COMMAND.COM"), (Rows{}));
}

TEST(Copy, CopiesMatchingFilesAndReplacesWithoutAsking) {
  DosLab t;
  t.Insert(5);
  const std::int32_t floppyFree = t.fs().Floppy(5)->FreeBytes();
  // A pattern lists each name as it is copied, while a single plain name, as in the next copy,
  // gives only the count.
  EXPECT_EQ(t.Type("COPY \\USER\\*.COM A:"), (Rows{"C1000.COM", "C5000.COM", "       2 file(s) copied"}));
  EXPECT_EQ(t.fs().Floppy(5)->FreeBytes(), floppyFree - 6000);
  // Onto a file of the same name: the free space drops only by the difference.
  EXPECT_EQ(t.Type("COPY \\USER\\E10000.EXE A:\\C1000.COM"), (Rows{"       1 file(s) copied"}));
  // 10000 bytes replace 1000, so 9000 more are used, and the floppy still holds two files.
  EXPECT_EQ(t.fs().Floppy(5)->FreeBytes(), floppyFree - 6000 - 9000);
  EXPECT_EQ(t.fs().Floppy(5)->root->files.Count(), 2u);
  EXPECT_EQ(t.Type("COPY \\USER\\NONE.COM A:"), (Rows{"File not found"}));
  EXPECT_EQ(t.Type("COPY"), (Rows{"Invalid number of parameters"}));
  EXPECT_EQ(t.Type("COPY \\NONE\\X A:"), (Rows{"Invalid directory"}));
  EXPECT_EQ(t.Type("COPY SONG.COM \\NONE\\X"), (Rows{"Invalid directory"}));
  EXPECT_EQ(t.Type("COPY SONG.COM B:"), (Rows{"Invalid drive"}));
}

TEST(Copy, RefusesToCopyOntoItselfAndReportsEachFailedFile) {
  DosLab t;
  // Without a target the file goes to the current directory under its own name, where it meets
  // itself.
  EXPECT_EQ(t.Type("COPY SONG.COM"),
            (Rows{"File cannot be copied onto itself", "", "       0 file(s) copied"}));
  EXPECT_EQ(t.Type("COPY \\DOS\\SYS.COM \\DOS\\SYS.COM"),
            (Rows{"File cannot be copied onto itself", "", "       0 file(s) copied"}));
  t.Insert(1);
  EXPECT_EQ(t.Type("COPY SONG.COM A:"),
            (Rows{"Disk is write protected", "Error when creating a file", "       0 file(s) copied"}));
  // Write protection stops only writing, so the same floppy still serves as a source.
  EXPECT_EQ(t.Type("COPY A:*.* \\TEMP"), (Rows{"AUTOEXEC.BAT", "CONFIG.SYS", "COMMAND.COM", "FORMAT.COM",
                                               "ATTRIB.EXE", "SYS.COM", "       6 file(s) copied"}))
      << "hidden files are not copied";
  t.Eject();
  t.Insert(3);
  // Three copies use up the floppy's room, so that the fourth no longer fits.
  for (const char* name : {"A:R1.EXE", "A:R2.EXE", "A:R3.EXE"}) {
    EXPECT_EQ(t.Type(std::string("COPY \\ANTIVIR\\ROVEVUZ.EXE ") + name), (Rows{"       1 file(s) copied"}));
  }
  EXPECT_EQ(t.Type("COPY \\ANTIVIR\\ROVEVUZ.EXE A:R4.EXE"),
            (Rows{"Insufficient disk space", "Error when creating a file", "       0 file(s) copied"}));
  // Replacing a file with a copy that does not fit keeps the old file.
  const std::int32_t free = t.fs().Floppy(3)->FreeBytes();
  EXPECT_EQ(t.Type("COPY \\ANTIVIR\\ROVEVUZ.EXE A:SONG.COM"),
            (Rows{"Insufficient disk space", "Error when creating a file", "       0 file(s) copied"}));
  // Both checks matter: the old file is still there, and the failed attempt has not changed the
  // free space.
  EXPECT_NE(t.fs().FindFile(fsys::ParseName("SONG.COM"), *t.fs().Floppy(3)->root), nullptr);
  EXPECT_EQ(t.fs().Floppy(3)->FreeBytes(), free);
}

// Each drive light switched on; a flash is one access.
struct LightsOn : Notifications {
  void DriveLight(char letter, bool on) override {
    if (on) letters += letter;
  }
  std::string letters;
};

// The refused deletion of the file to be replaced comes before the source is
// read: the source drive flashes only while its path is resolved.
TEST(Copy, AFileThatCannotBeReplacedStopsTheCopyBeforeTheSourceIsRead) {
  struct Case {
    int floppy;
    const char* line;
    const char* refusal;
    // One letter for resolving the source and one for the target. Reading the source would light
    // its drive once more and add a third letter.
    const char* lights;  // source, then target
  } const cases[] = {
      {3, "COPY A:SONG.COM \\TEMP", "Access denied", "AC"},
      {1, "COPY \\DOS\\SYS.COM A:", "Disk is write protected", "CA"},
  };
  for (const auto& c : cases) {
    LightsOn lights;  // outlives the lab, which may still switch a light
    DosLab t;
    t.Insert(c.floppy);  // floppy 1 is write-protected and holds SYS.COM
    // Only the first case runs into this file; in the second the write protection of the floppy is
    // what refuses.
    const auto readOnly = t.AddFile(*t.Dir("\\TEMP"), "SONG.COM", 100, nullptr);
    ASSERT_NE(readOnly, nullptr);
    readOnly->readOnly = true;
    // Added after the floppy and the file are in place, so only the lights of the command itself
    // are recorded.
    t.lab.notify().AddListener(lights);
    EXPECT_EQ(t.Type(c.line), (Rows{c.refusal, "Error when creating a file", "       0 file(s) copied"}))
        << c.line;
    EXPECT_EQ(lights.letters, c.lights) << c.line;
  }
}

// COPY stores the star as a character of the new name, where REN would fill it in from the old
// name: the result is "*.BAK", not "C1000.BAK".
TEST(Copy, TakesATargetNameWithAStarAsTyped) {
  DosLab t;
  EXPECT_EQ(t.Type("COPY \\USER\\C1000.COM \\TEMP\\*.BAK"), (Rows{"       1 file(s) copied"}));
  ASSERT_EQ(t.Dir("\\TEMP")->files.Count(), 1u);
  EXPECT_EQ(fsys::FullName(t.Dir("\\TEMP")->files.RingFirst()->name), "*.BAK");
}

// A "*" in the new name matches every file: after the old file went, another
// one would still stand in the way, so the old file must stay.
TEST(Copy, KeepsTheFileAStarNameCannotReplace) {
  DosLab t;
  t.Type("CD \\USER");
  const std::int32_t free = t.hardDisk().FreeBytes();
  // The first file is refused as a copy onto itself, the other three because a name is in the way.
  // Each prints its own lines, and the count stays at 0.
  EXPECT_EQ(t.Type("COPY *.* *.*"),
            (Rows{"E10000.EXE", "File cannot be copied onto itself", "",  //
                  "E1000.EXE", "File name exists", "Error when creating a file", "C1000.COM",
                  "File name exists", "Error when creating a file", "C5000.COM", "File name exists",
                  "Error when creating a file", "       0 file(s) copied"}));
  EXPECT_EQ(t.Dir("\\USER")->files.Count(), 4u);
  EXPECT_EQ(t.hardDisk().FreeBytes(), free);
}

// A name cut to nothing (over-long parts are emptied, a leading dot leaves no
// base) would make a file that no command could name again.
TEST(CopyAndRen, RefuseANewNameWithoutBase) {
  // A base holds at most eight characters, so the names with 11 and 9 letters lose theirs, just as
  // "." and ".COM" have none from the start.
  for (const char* name : {".", "ABCDEFGHIJK", ".COM", "ABCDEFGHI.COM"}) {
    DosLab t;
    // \TEMP starts empty, so a file made under a nameless entry would show up at once.
    t.Type("CD \\TEMP");
    const std::int32_t free = t.hardDisk().FreeBytes();
    EXPECT_EQ(t.Type(std::string("COPY \\SONG.COM ") + name), (Rows{"Invalid file name"})) << name;
    EXPECT_TRUE(t.Dir("\\TEMP")->files.RingIsEmpty()) << name;
    EXPECT_EQ(t.hardDisk().FreeBytes(), free) << name;
    t.Type("CD \\USER");
    EXPECT_EQ(t.Type(std::string("REN C1000.COM ") + name), (Rows{"Invalid file name"})) << name;
    EXPECT_NE(t.fs().FindFile(fsys::ParseName("C1000.COM"), *t.Dir("\\USER")), nullptr) << name;
  }
  DosLab t;
  t.Type("CD \\USER");
  // A star in the extension does not make up for the missing base: ".*" has none, and the ten
  // letters of "ABCDEFGHIJ" are too many and are emptied.
  for (const char* pattern : {"C1000.* .*", "C1000.* ABCDEFGHIJ.*"}) {
    EXPECT_EQ(t.Type(std::string("REN ") + pattern), (Rows{"Invalid file name"})) << pattern;
  }
  EXPECT_NE(t.fs().FindFile(fsys::ParseName("C1000.COM"), *t.Dir("\\USER")), nullptr);
}

TEST(Ren, RenamesByPatternAndRefusesHalfPatternsAndDuplicates) {
  DosLab t;
  t.Type("CD \\USER");
  // A star in the old base needs one in the new base too; otherwise C1000.COM and C5000.COM would
  // both become X.BAK.
  EXPECT_EQ(t.Type("REN *.COM X.BAK"), (Rows{"Invalid file name"}));
  EXPECT_EQ(t.Type("REN *.COM *.BAK"), (Rows{}));
  // Renaming keeps a file's place in the directory: C1000 is still third, after the two .EXE
  // files.
  EXPECT_EQ(fsys::FullName(t.Dir("\\USER")->files.Snapshot()[2]->name), "C1000.BAK");
  EXPECT_EQ(t.Type("REN C*.BAK C*.COM"), (Rows{"File not found"})) << "no partial wildcards";
  // The star takes over the old extension, which makes the new name E10000.EXE, a file that is
  // already there.
  EXPECT_EQ(t.Type("REN E1000.* E10000.*"), (Rows{"Duplicate file name"}));
  EXPECT_EQ(t.Type("REN E1000.EXE E2.EXE"), (Rows{}));
  EXPECT_EQ(t.Type("REN E2.EXE E10000.EXE"), (Rows{"Duplicate file name"}));
  EXPECT_EQ(t.Type("REN NONE.EXE X.EXE"), (Rows{"File not found"}));
  EXPECT_EQ(t.Type("REN E2.EXE \\DOS\\E3.EXE"), (Rows{"Invalid directory"}));
  // Drive A is empty, so looking at the new name's drive raises the disk error question, and an
  // answer has to be ready for it.
  t.Answer({""});
  EXPECT_EQ(t.Type("REN E2.EXE A:E3.EXE"),
            (Rows{"", "Not ready error reading drive A", "Abort, Retry, Ignore?", "Invalid drive"}));
  EXPECT_EQ(t.Type("REN E2.EXE \\DOS"), (Rows{"Invalid directory"}));
  EXPECT_EQ(t.Type("REN \\USER E3.EXE"), (Rows{"Invalid file name"}));
  EXPECT_EQ(t.Type("REN E2.EXE"), (Rows{"Invalid number of parameters"}));
  // Neither the read-only mark nor write protection stops REN.
  t.Insert(1);
  // This file is hidden as well: copying the whole floppy passes over it, but REN finds it by
  // name.
  EXPECT_EQ(t.Type("REN A:IBMIO.SYS A:IO.SYS"), (Rows{}));
  EXPECT_TRUE(t.lab.fs().FindFile(fsys::ParseName("IO.SYS"), *t.fs().Floppy(1)->root));
}

TEST(DateTime, ShowSetAndAskAgainAfterABadEntry) {
  DosLab t;
  // Year, month, day, weekday, then 9:05:07. Setting the clock makes the rows below exact.
  t.platform.SetClock(platform::HostDateTime{1992, 6, 1, 1, 9, 5, 7, 0});
  // An empty answer ends the question and keeps the current value.
  t.Answer({""});
  EXPECT_EQ(t.Type("DATE"), (Rows{"Current date: Mo. 1.6.1992", "Enter new date (tt.mm.jjjj) :"}));
  // The bad argument and the first two answers each bring the question back. The third is
  // accepted: the "x" after the year is ignored, and day 31 passes even for April.
  t.Answer({"15.13.1992", "x", "31.4.1992x"});
  EXPECT_EQ(t.Type("DATE 32.1.1992"), (Rows{"Invalid date", "Enter new date (tt.mm.jjjj) : 15.13.1992",
                                            "Invalid date", "Enter new date (tt.mm.jjjj) : x", "Invalid date",
                                            "Enter new date (tt.mm.jjjj) : 31.4.1992x"}));
  t.Answer({""});
  EXPECT_EQ(t.Type("DATE")[0], "Current date: Mo. 1.5.1992")
      << "one calendar step carries 31.4 into May; an impossible date keeps the host's weekday";

  t.Answer({""});
  // The hour is shown without a leading zero, minutes and seconds with two digits.
  EXPECT_EQ(t.Type("TIME"), (Rows{"Current time: 9.05.07", "Enter new time (hh.mm.ss) :"}));
  t.Answer({""});
  EXPECT_EQ(t.Type("TIME 25.00.00"), (Rows{"Invalid time", "Enter new time (hh.mm.ss) :"}));
  // A valid time on the command line is set without a question, so no answer is prepared.
  EXPECT_EQ(t.Type("TIME 23.59.00"), (Rows{}));
  t.Answer({""});
  EXPECT_EQ(t.Type("TIME")[0], "Current time: 23.59.00");
  t.Answer({""});
  // Twenty digits do not fit into 64 bits; such a number must count as an invalid time and not
  // wrap round to a valid hour.
  EXPECT_EQ(t.Type("TIME 99999999999999999999.1.1"), (Rows{"Invalid time", "Enter new time (hh.mm.ss) :"}));
}

// DATE typed past simulated midnight, then TIME set back before it: the date
// stays the one typed.
TEST(DateTime, SettingTheTimeKeepsTheDateShown) {
  DosLab t;
  t.platform.SetClock(platform::HostDateTime{1992, 6, 1, 1, 9, 0, 0, 0});
  EXPECT_EQ(t.Type("TIME 23.59.00"), (Rows{}));
  // Two minutes after 23.59.00 it is 0.01.00 of the next day, so the clock has already carried a
  // day when the date is typed.
  t.platform.Wait(2 * 60 * 1000);
  EXPECT_EQ(t.Type("DATE 24.12.1991"), (Rows{}));
  t.Answer({""});
  // The weekday follows from the typed date: the host's clock was set to a Monday, but 24.12.1991
  // is a Tuesday.
  EXPECT_EQ(t.Type("DATE")[0], "Current date: Tu. 24.12.1991");
  // Going to 8.00 must not take the day carried at midnight off the typed date, so the date is
  // read again before the time.
  EXPECT_EQ(t.Type("TIME 8.00.00"), (Rows{}));
  t.Answer({""});
  EXPECT_EQ(t.Type("DATE")[0], "Current date: Tu. 24.12.1991");
  t.Answer({""});
  EXPECT_EQ(t.Type("TIME")[0], "Current time: 8.00.00");
}

}  // namespace
}  // namespace quorix::testing
