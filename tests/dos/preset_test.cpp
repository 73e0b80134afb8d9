/*
 * Pins down the simulated machine as it stands after start: free bytes, directory contents and
 * their order, stamps, attributes and disk settings, compared with values written out here, so a
 * change to the preset has to be repeated in these tests. The later tests act on that machine:
 * they swap floppies, tear everything down, provoke the two fatal exits and call the generic
 * program routines. Each test gets its own fixture with a new lab, so none sees what another
 * changed.
 */
#include "dos/preset.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dos/behaviours.h"
#include "dos/dos.h"
#include "fsys/console_io.h"
#include "fsys/file_system.h"
#include "machine/command_args.h"
#include "support/test_lab.h"

namespace quorix::dos {
namespace {

std::vector<std::string> Names(const fsys::SimDir& dir) {
  std::vector<std::string> names;
  for (const auto& file : dir.files) names.push_back(fsys::FullName(file->name));
  for (const auto& sub : dir.subdirs) names.push_back(sub->name + "\\");
  return names;
}

struct PresetTest : ::testing::Test {
  quorix::testing::TestLab t;
  // Refers into t.lab, so it has to be declared after t: members are initialised in the order of
  // their declaration.
  fsys::FileSystem& fs = t.lab.fs();
};

TEST_F(PresetTest, FreeBytesRightAfterStart) {
  // Floppy 5 is empty and has its full 362496 bytes free; floppy 4 with 210496 free has 152000
  // taken. A changed file size in the preset shows up here.
  const std::int32_t floppies[] = {265954, 291460, 259160, 210496, 362496};
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(fs.Floppy(n)->FreeBytes(), floppies[n - 1]) << "floppy " << n;
  EXPECT_EQ(fs.hardDisk->FreeBytes(), 20598546);
  EXPECT_EQ(fs.floppies.Count(), 5u);
}

TEST_F(PresetTest, ContentsInCreationOrder) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Names(*fs.Floppy(1)->root), (V{"IBMIO.SYS", "IBMDOS.SYS", "AUTOEXEC.BAT", "CONFIG.SYS",
                                           "COMMAND.COM", "FORMAT.COM", "ATTRIB.EXE", "SYS.COM"}));
  EXPECT_EQ(Names(*fs.Floppy(2)->root), (V{"IBMIO.SYS", "IBMDOS.SYS", "COMMAND.COM"}));
  EXPECT_EQ(Names(*fs.Floppy(3)->root),
            (V{"SPIEL.EXE", "UHR.EXE", "RECHNER.COM", "SONG.COM", "COUNTER.EXE", "SELFCHK.EXE"}));
  EXPECT_EQ(Names(*fs.Floppy(4)->root), (V{"ROVEVUZ.EXE", "ZORADODE.EXE", "RODIZADA.EXE", "ZIRERAZU.EXE",
                                           "VIVIRIR.EXE", "RUVOVARA.EXE"}));
  EXPECT_TRUE(Names(*fs.Floppy(5)->root).empty());
  const fsys::SimDir& root = *fs.hardDisk->root;
  EXPECT_EQ(Names(root), (V{"IBMIO.SYS", "IBMDOS.SYS", "AUTOEXEC.BAT", "CONFIG.SYS", "COMMAND.COM",
                            "SPIEL.EXE", "UHR.EXE", "RECHNER.COM", "SONG.COM", "COUNTER.EXE", "SELFCHK.EXE",
                            "DOS\\", "USER\\", "ANTIVIR\\", "TEMP\\"}));
  EXPECT_EQ(Names(*fs.FindSubdir("DOS", root)), (V{"FORMAT.COM", "ATTRIB.EXE", "SYS.COM"}));
  EXPECT_EQ(Names(*fs.FindSubdir("USER", root)), (V{"E10000.EXE", "E1000.EXE", "C1000.COM", "C5000.COM"}));
  // Compared with floppy 4 instead of a second list, so the tools on the hard disk and on their
  // floppy must stay the same in name and order.
  EXPECT_EQ(Names(*fs.FindSubdir("ANTIVIR", root)), Names(*fs.Floppy(4)->root));
  EXPECT_TRUE(Names(*fs.FindSubdir("TEMP", root)).empty());
}

TEST_F(PresetTest, StampsAttributesBehavioursAndSettings) {
  const fsys::SimDir& root = *fs.hardDisk->root;
  const auto io = fs.FindFile(fsys::ParseName("IBMIO.SYS"), *fs.Floppy(2)->root);
  EXPECT_EQ(io->Attributes(), 0x0101);
  EXPECT_EQ(io->behaviour, fsys::ProgramBehaviour::NotAProgram);
  EXPECT_EQ(io->stamp, (fsys::SimDateTime{86, 5, 28, 12, 0, 10}));
  EXPECT_EQ(fs.FindSubdir("USER", root)->stamp, (fsys::SimDateTime{86, 5, 28, 12, 0, 10}));
  const auto format = fs.FindFile(fsys::ParseName("FORMAT.COM"), *fs.FindSubdir("DOS", root));
  EXPECT_EQ(format->Attributes(), 0);
  EXPECT_EQ(format->behaviour, fsys::ProgramBehaviour::Format);
  EXPECT_EQ(fs.FindFile(fsys::ParseName("C1000.COM"), *fs.FindSubdir("USER", root))->behaviour,
            fsys::ProgramBehaviour::NotSimulated);
  EXPECT_EQ(fs.FindFile(fsys::ParseName("SONG.COM"), root)->behaviour, fsys::ProgramBehaviour::Song);

  struct Settings {
    bool writeProtected, systemDisk;
    std::string label;
  } const settings[] = {{true, true, "DOS"},
                        {false, true, ""},
                        {false, false, ""},
                        {true, false, "ANTIVIRUS"},
                        {false, false, ""}};
  // Floppies are numbered from 1 and the table from 0, so floppy 4, labelled ANTIVIRUS, is
  // settings[3].
  for (int n = 1; n <= 5; ++n) {
    const fsys::SimDisk& floppy = *fs.Floppy(n);
    EXPECT_EQ(floppy.WriteProtected(), settings[n - 1].writeProtected) << n;
    EXPECT_EQ(floppy.IsSystemDisk(), settings[n - 1].systemDisk) << n;
    EXPECT_EQ(floppy.Label(), settings[n - 1].label) << n;
    EXPECT_EQ(floppy.TotalBytes(), 362496);
  }
  EXPECT_EQ(fs.hardDisk->Label(), "HARDDISK");
  EXPECT_TRUE(fs.hardDisk->IsSystemDisk());
  EXPECT_EQ(fs.drives.DiskIn('C'), fs.hardDisk.get());
  EXPECT_EQ(fs.drives.DiskIn('A'), nullptr);
  EXPECT_EQ(fs.SearchPath(), "C:\\DOS;C:\\ANTIVIR");
}

// Goes through the refusals as well as the normal case, and the drive is asked after each step
// because a refused insert or eject leaves it as it was.
TEST_F(PresetTest, InsertOnlyIntoAnEmptyDriveAndEjectBackToTheRoot) {
  fsys::SimDisk& one = *fs.Floppy(1);
  fsys::SimDisk& two = *fs.Floppy(2);
  InsertFloppy(t.lab.fs(), one);
  InsertFloppy(t.lab.fs(), two);  // the drive is occupied: nothing changes
  EXPECT_EQ(fs.drives.DiskIn('A'), &one);
  EXPECT_EQ(fs.LetterOf(&one), 'A');
  EXPECT_EQ(fs.LetterOf(&two), 0);

  EjectFloppy(t.lab.fs(), two);  // not inserted: nothing
  EXPECT_EQ(fs.drives.DiskIn('A'), &one);
  EjectFloppy(t.lab.fs(), one);
  EXPECT_EQ(fs.drives.DiskIn('A'), nullptr);

  // Has the size of a preset floppy but is not among fs.floppies, and is refused although the
  // drive is empty. The hard disk is refused in the same way.
  fsys::SimDisk stranger("", 362496, fsys::SystemDisk::No, 0, fsys::WriteProtection::Off);
  InsertFloppy(t.lab.fs(), stranger);
  EXPECT_EQ(fs.drives.DiskIn('A'), nullptr);
  InsertFloppy(t.lab.fs(), *fs.hardDisk);
  EXPECT_EQ(fs.drives.DiskIn('A'), nullptr);

  auto games = std::make_shared<fsys::SimDir>("GAMES", fsys::SimDateTime{}, 0, nullptr, nullptr);
  InsertFloppy(t.lab.fs(), two);
  ASSERT_TRUE(fs.MakeDir(games, *two.root));
  // Leaves the disk in GAMES, so the comparison with the root below can only hold if ejecting and
  // inserting again resets the current directory.
  two.SetCurrentDir(games);
  EjectFloppy(t.lab.fs(), two);
  InsertFloppy(t.lab.fs(), two);
  EXPECT_EQ(two.CurrentDirOf(), two.root);
}

// Every disk, directory and file below dir (dir included).
void Collect(const std::shared_ptr<fsys::SimDir>& dir, std::vector<std::weak_ptr<base::RingNode>>& out) {
  // Weak pointers do not keep the records alive, so the list can tell after the tear-down which of
  // them were freed.
  out.push_back(dir);
  for (const auto& file : dir->files) out.push_back(file);
  for (const auto& sub : dir->subdirs) Collect(sub, out);
}

TEST_F(PresetTest, TearDownEmptiesEverythingAndMayRunTwice) {
  InsertFloppy(t.lab.fs(), *fs.Floppy(3));
  // Held on purpose across the tear-down: it is the one record the count below finds alive, and
  // its size must still be readable.
  auto song = fs.FindFile(fsys::ParseName("SONG.COM"), *fs.Floppy(3)->root);
  std::vector<std::weak_ptr<base::RingNode>> records{fs.hardDisk};
  Collect(fs.hardDisk->root, records);
  for (const auto& floppy : fs.floppies) {
    records.push_back(floppy);
    Collect(floppy->root, records);
  }
  dos::TearDown(t.lab.fs());
  std::size_t alive = 0;
  for (const auto& record : records) alive += record.expired() ? 0u : 1u;
  EXPECT_EQ(alive, 1u);  // all freed but the one still held
  EXPECT_TRUE(fs.floppies.RingIsEmpty());
  EXPECT_EQ(fs.hardDisk, nullptr);
  EXPECT_EQ(fs.drives.DiskIn('A'), nullptr);
  EXPECT_EQ(fs.drives.DiskIn('C'), nullptr);
  EXPECT_EQ(song->size, 23927);  // a held record stays valid
  // The second call meets a null hardDisk and an empty floppy ring and has to cope with both.
  dos::TearDown(t.lab.fs());
  EXPECT_TRUE(fs.floppies.RingIsEmpty());
}

// EXPECT_EXIT runs its statement in a child process, so the tear-down inside the second one does
// not touch this process's machine. Exit code 111 stands for a file that could not be added, 112
// for a directory.
TEST_F(PresetTest, APresetThatCannotBePlacedStopsTheProgram) {
  // A second filling finds every name taken.
  EXPECT_EXIT(FillMachine(t.lab.fs()), ::testing::ExitedWithCode(111), "Runtime error 111");
  // A file named DOS stands where the directory DOS should go.
  EXPECT_EXIT(
      {
        dos::TearDown(t.lab.fs());
        BuildMachine(t.lab.fs());
        fs.AddFile(std::make_shared<fsys::SimFile>(fsys::ParseName("DOS"), 1, fsys::SimDateTime{}, 0,
                                                   fsys::ProgramBehaviour::NotAProgram),
                   *fs.hardDisk->root);
        FillMachine(t.lab.fs());
      },
      ::testing::ExitedWithCode(112), "Runtime error 112");
}

TEST_F(PresetTest, TheGenericBehavioursWriteTheirLine) {
  quorix::testing::RowRecorder recorder;
  t.lab.toolkit.transcript = &recorder;
  behaviour::NotSimulated(t.lab.dos().pc(), CommandArgs{}, true);
  behaviour::NotAProgram(t.lab.dos().pc(), CommandArgs{}, false);
  // The recorder is local to this test while the lab belongs to the fixture and lives longer, so
  // the pointer must be cleared before the recorder goes.
  t.lab.toolkit.transcript = nullptr;
  EXPECT_EQ(recorder.rows,
            (std::vector<std::string>{"(this program is not simulated)", "Bad command or file name"}));
}

}  // namespace
}  // namespace quorix::dos
