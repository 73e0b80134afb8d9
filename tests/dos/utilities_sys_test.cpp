/*
 * Checks that SYS copies the system files and a new boot sector to a disk, or reports why it
 * cannot. Each test prepares a disk in the lab, runs the behaviour directly and compares the
 * recorded rows with the state of the disk. File names are compared in list order, so a file that
 * moved or was added in the wrong place shows up as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dos/behaviours.h"
#include "dos/dos.h"
#include "dos/preset.h"
#include "fsys/file_system.h"
#include "programs_test_lab.h"

namespace quorix::dos {
namespace {

using testing::ProgramsLab;

CommandArgs Args(const std::vector<std::string>& words) { return testing::ArgsOf("SYS", words); }

std::vector<std::string> FileNames(const fsys::SimDir& dir) {
  std::vector<std::string> names;
  for (const auto& file : dir.files) names.push_back(fsys::FullName(file->name));
  return names;
}

TEST(UtilitiesSys, TransfersTheSystemAndMakesTheFloppyBootable) {
  ProgramsLab t;
  fsys::FileSystem& fs = t.lab.fs();
  fsys::SimDisk& floppy3 = *fs.Floppy(3);
  // The boot sector is infected first and its checksum recorded afterwards, both before SYS runs,
  // so the checks below can only be met by what SYS writes.
  floppy3.InfectBoot();
  floppy3.RecordBootChecksum();
  InsertFloppy(t.lab.fs(), floppy3);
  const auto freeBefore = floppy3.FreeBytes();

  behaviour::Sys(t.lab.dos().pc(), Args({"A:"}), false);

  EXPECT_EQ(t.Rows(), (std::vector<std::string>{"System files transferred"}));
  EXPECT_EQ(fs.guardRequest.kind, fsys::WriteKind::WriteSector);
  EXPECT_EQ(fs.guardRequest.target, "in A:");
  EXPECT_TRUE(floppy3.IsSystemDisk());
  EXPECT_FALSE(floppy3.BootInfected());  // the new boot sector drives the virus out
  EXPECT_TRUE(floppy3.BootChangedBySys());
  // Together the three files take 71036 bytes; the new boot sector costs no free space.
  EXPECT_EQ(floppy3.FreeBytes(), freeBefore - 16358 - 28464 - 26214);
  const auto names = FileNames(*floppy3.root);
  // Six files were there before, and the three new ones go to the end. The index 6 below is
  // therefore IBMIO.SYS, and the fatal check protects that step and the range of the last three.
  ASSERT_EQ(names.size(), 9u);
  EXPECT_EQ(std::vector<std::string>(names.end() - 3, names.end()),
            (std::vector<std::string>{"IBMIO.SYS", "IBMDOS.SYS", "COMMAND.COM"}));
  const auto& ibmio = *std::next(floppy3.root->files.begin(), 6);
  EXPECT_EQ(ibmio->Attributes(), 0x0101);
  EXPECT_EQ(ibmio->size, 16358);
  EXPECT_EQ(ibmio->stamp.year, 86);
  EXPECT_EQ((*floppy3.root->files.Snapshot().back()).Attributes(), 0);

  // And it boots.
  t.Rows().clear();
  // The floppy is still in the drive, so a current drive of A shows that the start came from it.
  t.lab.dos().WarmBoot();
  EXPECT_EQ(fs.currentDrive, 'A');
}

TEST(UtilitiesSys, ReplacesAnInfectedCommandInterpreterWithACleanOne) {
  ProgramsLab t;
  fsys::FileSystem& fs = t.lab.fs();
  fsys::SimDir& root = *fs.hardDisk->root;
  // Without the read-only system files the hard disk can take a new system.
  for (const auto& file : root.files.Snapshot()) {
    // Left in place, these files would stop SYS with a name clash. The loop runs over a snapshot
    // because deleting changes the list.
    if (file->name.ext == "SYS") {
      file->readOnly = false;
      ASSERT_TRUE(fs.DeleteFile(*file, root));
    }
  }
  auto old = fs.FindFile(fsys::FileName83::Make("COMMAND", "COM"), root);
  fs.hardDisk->InfectFile(*old, 0);
  behaviour::Sys(t.lab.dos().pc(), Args({"C:"}), false);
  EXPECT_EQ(t.Rows(), (std::vector<std::string>{"System files transferred"}));
  auto fresh = fs.FindFile(fsys::FileName83::Make("COMMAND", "COM"), root);
  ASSERT_TRUE(fresh);
  // The old record is still held here, so a different pointer proves that the file was replaced
  // and not repaired in place.
  EXPECT_NE(fresh, old);
  EXPECT_FALSE(fresh->Infected());
}

// Floppy 2 already has the system files, and SYS does not overwrite read-only ones. It stops at
// the name clash, and the names must be the same as before, in the same order.
TEST(UtilitiesSys, ADiskWithTheReadOnlySystemFilesCannotTakeANewSystem) {
  ProgramsLab t;
  fsys::SimDisk& floppy2 = *t.lab.fs().Floppy(2);
  InsertFloppy(t.lab.fs(), floppy2);
  const auto before = FileNames(*floppy2.root);
  behaviour::Sys(t.lab.dos().pc(), Args({"A:"}), false);
  EXPECT_EQ(t.Rows(),
            (std::vector<std::string>{"File name exists", "Error during transfer of system files"}));
  EXPECT_EQ(FileNames(*floppy2.root), before);
}

TEST(UtilitiesSys, ReportsItsErrorsInTheWordsOfDos) {
  struct Case {
    std::vector<std::string> words;
    std::vector<std::string> typed;
    std::vector<std::string> rows;
  };
  // Only a letter with its colon counts as a drive; a path behind it, even just the root, is
  // refused.
  const Case cases[] = {
      {{}, {}, {"You must supply a drive letter"}},
      {{"A:", "C:"}, {}, {"Invalid number of parameters"}},
      {{"B:"}, {}, {"Invalid drive"}},
      {{"A"}, {}, {"Invalid drive"}},
      {{"A:\\"}, {}, {"Invalid drive"}},
      // Drive A: is empty and the user gives up.
      {{"A:"}, {"a"}, {"", "Not ready error reading drive A", "Abort, Retry, Ignore? a", "Invalid drive"}},
  };
  for (const auto& c : cases) {
    ProgramsLab t;
    t.Type(c.typed);
    behaviour::Sys(t.lab.dos().pc(), Args(c.words), false);
    EXPECT_EQ(t.Rows(), c.rows) << ::testing::PrintToString(c.words);
  }
}

}  // namespace
}  // namespace quorix::dos
