// ZIRERAZU, the checksum checker, and its data file ZIRERAZU.DAT: recording,
// testing and removing checksums, the questions, and what a virus changed.
#include <gtest/gtest.h>

#include <algorithm>

#include "tool_test_lab.h"

namespace quorix::tools::testing {
namespace {

constexpr int kHardDiskFiles = 24;  // every file of the preset hard disk

// The tests type command lines and read the rows they print. The disk keeps its state from one
// line to the next, so the order of the lines within a test matters.
class CheckerLab : public ToolLab {
 public:
  // Null when the disk has no data file. Each call looks again, so a test can ask before and after
  // a run.
  std::shared_ptr<fsys::SimFile> DataFile(fsys::SimDisk& disk) {
    return fs().FindFile(fsys::ParseName("ZIRERAZU.DAT"), *disk.root);
  }
  // The paths a test of the whole hard disk names as modified.
  Rows Modified() {
    // Runs a whole test of C: on each call and keeps the complete rows. The closing "No file
    // modified in C:" does not end in " modified" and is left out, as are the rows for missing
    // checksums; "Boot sector modified" would be kept.
    Rows modified;
    for (const auto& row : Type("ZIRERAZU C: /C"))
      if (row.ends_with(" modified")) modified.push_back(row);
    return modified;
  }
};

TEST(CheckerZirerazu, RecordingTheHardDiskMakesADataFileOfAHundredBytesAFile) {
  CheckerLab t;
  const std::int32_t freeBefore = t.hardDisk().FreeBytes();
  const Rows rows = t.Type("ZIRERAZU C: /A");
  // Only the first four rows are compared; the list of the other programs follows them.
  EXPECT_EQ(
      Rows(rows.begin(), rows.begin() + 4),
      (Rows{"ZIRERAZU  checksum checker", "Build up checksum for:", "Boot sector", "C:\\DOS\\FORMAT.COM"}));
  EXPECT_TRUE(HasRow(rows, "Create new ZIRERAZU.DAT in C:\\"));
  const auto data = t.DataFile(t.hardDisk());
  ASSERT_TRUE(data);
  // The boot entry adds nothing to a new file without +B.
  EXPECT_EQ(data->TotalSize(), 100 * kHardDiskFiles);
  // 24 files at 100 bytes make 2400 bytes, and the disk has to lose exactly that much.
  EXPECT_EQ(t.hardDisk().FreeBytes(), freeBefore - 100 * kHardDiskFiles);
  EXPECT_TRUE(t.hardDisk().BootChecksumRecorded());
  // The data file must not record itself: its own size changes with each entry written.
  EXPECT_FALSE(data->checksumRecorded);
  EXPECT_TRUE(t.File("\\USER", "C1000.COM")->checksumRecorded);
}

TEST(CheckerZirerazu, PlusBRecordsTheBootSectorOnly) {
  CheckerLab t;
  EXPECT_EQ(t.Screen("ZIRERAZU C: /A +B"), (Rows{"ZIRERAZU  checksum checker", "Build up checksum for:",
                                                 "Boot sector", "Create new ZIRERAZU.DAT in C:\\", ""}));
  // One entry of 100 bytes, that of the boot sector; with +B the programs are passed over.
  EXPECT_EQ(t.DataFile(t.hardDisk())->TotalSize(), 100);
  EXPECT_FALSE(t.File("\\", "SONG.COM")->checksumRecorded);
}

TEST(CheckerZirerazu, ATestRightAfterRecordingFindsNothingModified) {
  CheckerLab t;
  t.Type("ZIRERAZU C: /A");
  // The data file is new on the disk and has no checksum of its own, yet the exact screen allows
  // no row that calls it missing.
  EXPECT_EQ(t.Screen("ZIRERAZU C: /C"), (Rows{"ZIRERAZU  checksum checker", "No file modified in C:", ""}));
}

TEST(CheckerZirerazu, ItNamesEveryProgramACatalogueVirusChangedAndPassesAgainOnceTheyAreRecovered) {
  CheckerLab t;
  t.Type("ZIRERAZU C: /A");
  // 1260 infects COM files, adds 1260 bytes and does not stay resident.
  const auto* virus = quorix::testing::ShippedVirus(t.lab, "1260");
  ASSERT_NE(virus, nullptr);
  t.engine().PlantVirus(*virus, t.hardDisk(), t.File("\\", "SONG.COM").get());
  t.Type("SONG");  // it spreads from there
  Rows expected;
  // InfectedFiles gives paths without the drive, so \SONG.COM becomes "C:\SONG.COM modified", the
  // row the checker prints.
  for (const auto& path : t.InfectedFiles(t.hardDisk())) expected.push_back("C:" + path + " modified");
  // At least one program besides SONG.COM must have caught the virus, or the comparison would
  // cover only the planted one.
  ASSERT_GE(expected.size(), 2u);
  // Both lists are sorted because the order in which the files are visited is not what is tested
  // here.
  std::sort(expected.begin(), expected.end());
  Rows modified = t.Modified();
  std::sort(modified.begin(), modified.end());
  EXPECT_EQ(modified, expected);

  // The checksums are not recorded again after the cleaning, so the recovered programs have to
  // match those taken before the infection.
  t.Type("RODIZADA C:");
  ASSERT_TRUE(t.InfectedFiles(t.hardDisk()).empty());
  EXPECT_TRUE(t.Modified().empty());
}

TEST(CheckerZirerazu, ASignedProgramCountsAsModified) {
  CheckerLab t;
  t.Type("ZIRERAZU \\SONG.COM /A");
  t.Type("ZORADODE \\SONG.COM");
  // Only SONG.COM has an entry; the other programs count as missing, which Modified leaves out.
  EXPECT_EQ(t.Modified(), (Rows{"C:\\SONG.COM modified"}));
}

TEST(CheckerZirerazu, FilesWithoutAnEntryAreListedAsMissing) {
  CheckerLab t;
  t.Type("ZIRERAZU \\DOS\\FORMAT.COM /A");
  const Rows screen = t.Screen("ZIRERAZU \\DOS /C");
  // FORMAT.COM has its entry and is not named. A missing checksum is no modification, so the
  // closing row still says that nothing was modified.
  EXPECT_EQ(screen,
            (Rows{"ZIRERAZU  checksum checker", "checksum test:", "C:\\DOS\\ATTRIB.EXE checksum missing",
                  "C:\\DOS\\SYS.COM checksum missing", "No file modified in C:\\DOS", ""}));
}

TEST(CheckerZirerazu, ABootVirusShowsInTheBootSectorTest) {
  CheckerLab t;
  t.Type("ZIRERAZU C: /A +B");
  t.PlantBootVirus();
  EXPECT_TRUE(HasRow(t.Type("ZIRERAZU C: /C +B"), "Boot sector modified"));
}

// Removing every entry of a disk asks first; only Y (in either case) goes on.
TEST(CheckerZirerazu, RemovingAllEntriesAsksFirst) {
  struct Case {
    const char* answer;
    bool removed;
  };
  // "YES" counts as a refusal: the answer has to be the single letter.
  for (const Case c :
       {Case{"Y", true}, Case{"y", true}, Case{"N", false}, Case{"YES", false}, Case{"", false}}) {
    // Each answer gets a fresh lab, as a Y takes away the entries the next case needs.
    CheckerLab t;
    t.Type("ZIRERAZU C: /A");
    // Queued before the command is typed, because Type returns only when the run is over.
    t.Answer({c.answer});
    const Rows rows = t.Type("ZIRERAZU C: /R");
    // The rows come without trailing blanks. For the empty answer the expected row has to lose its
    // two final blanks as well.
    EXPECT_EQ(rows.at(2), gui::WithoutTrailingBlanks(std::string("Are you sure (Y/N)?  ") + c.answer))
        << c.answer;
    EXPECT_EQ(!t.File("\\", "SONG.COM")->checksumRecorded, c.removed) << c.answer;
    // After a Y the data file stays on the disk with 0 bytes; after any other answer it keeps its
    // 2400.
    EXPECT_EQ(t.DataFile(t.hardDisk())->TotalSize(), c.removed ? 0 : 100 * kHardDiskFiles) << c.answer;
  }
}

TEST(CheckerZirerazu, ASingleFileOrTheBootSectorIsRemovedWithoutAQuestion) {
  CheckerLab t;
  t.Type("ZIRERAZU C: /A");
  const Rows rows = t.Type("ZIRERAZU \\DOS\\FORMAT.COM /R");
  EXPECT_FALSE(HasRow(rows, "Are you sure (Y/N)?  "));
  EXPECT_FALSE(t.File("\\DOS", "FORMAT.COM")->checksumRecorded);
  // One entry less: 23 files at 100 bytes leave 2300.
  EXPECT_EQ(t.DataFile(t.hardDisk())->TotalSize(), 100 * (kHardDiskFiles - 1));
  t.Type("ZIRERAZU C: /R +B");
  EXPECT_FALSE(t.hardDisk().BootChecksumRecorded());
  EXPECT_TRUE(t.File("\\", "SONG.COM")->checksumRecorded);
  // A directory asks, as the data file exists.
  t.Answer({"N"});
  EXPECT_TRUE(HasRow(t.Type("ZIRERAZU \\DOS /R"), "Are you sure (Y/N)?  N"));
}

TEST(CheckerZirerazu, OverwritingAnEntryRecordsTheProgramAsItIsNow) {
  CheckerLab t;
  const std::int32_t freeBefore = t.hardDisk().FreeBytes();
  t.Type("ZIRERAZU \\SONG.COM /A");
  t.PlantComVirus();
  // SONG.COM already has an entry, so recording it again asks first. The N keeps the old checksum,
  // and the grown program still shows as modified.
  t.Answer({"N"});
  t.Type("ZIRERAZU \\SONG.COM /A");
  EXPECT_EQ(t.Modified(), (Rows{"C:\\SONG.COM modified"}));
  t.Answer({"Y"});
  t.Type("ZIRERAZU \\SONG.COM /A");
  // The new checksum covers the program with the virus in it, so the test passes although nothing
  // was cleaned.
  EXPECT_TRUE(t.Modified().empty());
  // Each recording counts: 100 bytes, then 100 more for the overwritten one.
  EXPECT_EQ(t.DataFile(t.hardDisk())->TotalSize(), 200);
  // The data file's growth is charged like any other (the virus took its 500).
  EXPECT_EQ(t.hardDisk().FreeBytes(), freeBefore - 200 - 500);
}

TEST(CheckerZirerazu, TestingOrRemovingWithoutADataFileEndsTheRun) {
  CheckerLab t;
  t.Insert(3);
  // The missing data file on A: ends the run, so C: is not tested and the screen stops after two
  // rows.
  EXPECT_EQ(t.Screen("ZIRERAZU A:C: /C"),
            (Rows{"ZIRERAZU  checksum checker", "ZIRERAZU.DAT not  found in A:\\"}));
  t.Type("ZIRERAZU C: /A +B");
  // Takes out the only entry but leaves the data file, which is why the next run prints a
  // different message from the one for A:.
  t.Type("ZIRERAZU C: /R +B");
  EXPECT_EQ(t.Screen("ZIRERAZU C: /C"),
            (Rows{"ZIRERAZU  checksum checker", "No checksum found in C:\\ZIRERAZU.DAT"}));
}

TEST(CheckerZirerazu, AWriteProtectedFloppyIsNotRecorded) {
  CheckerLab t;
  t.Insert(4);
  EXPECT_TRUE(HasRow(t.Type("ZIRERAZU A: /A"), "This disk is write protected"));
  EXPECT_FALSE(t.DataFile(*t.fs().Floppy(4)));
  EXPECT_FALSE(t.fs().Floppy(4)->BootChecksumRecorded());
}

TEST(CheckerZirerazu, WhenTheWatchGuardRefusesTheDataFileNoEntryIsKept) {
  CheckerLab t;
  // The guard has to be started before the recording, and the N answers its question about the
  // write.
  t.Type("RUVOVARA");
  t.Answer({"N"});
  const Rows rows = t.Type("ZIRERAZU \\ /A");
  EXPECT_TRUE(HasRow(rows, "Write access to a file C:\\ZIRERAZU.DAT"));
  EXPECT_TRUE(HasRow(rows, "Write access to a file aborted"));
  EXPECT_FALSE(t.DataFile(t.hardDisk()));
  // The mark on the program must go along with the refused write, or it would claim an entry that
  // no data file holds.
  EXPECT_FALSE(t.File("\\", "SONG.COM")->checksumRecorded);
}

TEST(CheckerZirerazu, AResidentStealthVirusHidesWhatItChanged) {
  CheckerLab t;
  t.Type("ZIRERAZU \\ /A");
  t.PlantResidentStealthVirus();
  // Makes sure that there is something to hide; on a clean disk the row below would prove nothing.
  ASSERT_FALSE(t.InfectedFiles(t.hardDisk()).empty());
  EXPECT_TRUE(HasRow(t.Type("ZIRERAZU \\ /C"), "No file modified in C:\\"));
}

// No scanner knows the user-defined virus, but a checksum knows no virus at
// all: the change the unknown virus made is reported like any other.
TEST(CheckerZirerazu, TheUnknownVirusIsCaughtByTheChangeItMade) {
  CheckerLab t;
  t.Type("ZIRERAZU \\ /A");
  t.PlantUserVirus();
  t.TraceOn();
  const auto rows = t.Type("ZIRERAZU \\ /C");
  EXPECT_TRUE(HasRow(rows, "C:\\SONG.COM modified"));
  EXPECT_FALSE(HasRow(rows, "No file modified in C:\\"));
  // With the trace on, a tool that misses the virus explains it in a message box. The checker has
  // missed nothing, so no box may appear.
  EXPECT_TRUE(t.boxes.empty());
}

}  // namespace
}  // namespace quorix::tools::testing
