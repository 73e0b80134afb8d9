/*
 * Checks the operations that change the simulated disks: adding and deleting files, making and
 * removing directories, self-checks, formatting and the guard request. A table of failing calls
 * compares a textual description of four disks before and after, so a refused call must leave no
 * trace in the tree or the free space. The other tests follow the byte accounting of successful
 * calls and the fate of records still held after they leave the disk. Both the last error text and
 * the guard request live in the FileSystem and keep their value until the next write to them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fs_test_support.h"
#include "fsys/file_system.h"
#include "fsys/free_space_check.h"
#include "support/test_lab.h"

namespace quorix::fsys {
namespace {

using testing::NewDir;
using testing::NewFile;

// A machine as it starts: floppy 3 (applications, writable), floppy 4 (tools,
// write-protected), floppy 5 (empty) and the hard disk.
struct Machine {
  // The references below are bound from t in declaration order, so t has to stay first and fs
  // before the disks.
  quorix::testing::TestLab t;
  FileSystem& fs = t.lab.fs();
  SimDisk& hd = *fs.hardDisk;
  SimDisk& apps = *fs.Floppy(3);
  SimDisk& tools = *fs.Floppy(4);
  SimDisk& empty = *fs.Floppy(5);

  // One text for all four disks, so that a side effect on a disk the call did not name is noticed
  // too.
  std::string Describe() const {
    return testing::DescribeDisk(hd) + testing::DescribeDisk(apps) + testing::DescribeDisk(tools) +
           testing::DescribeDisk(empty);
  }
};

// Each failing call gives its message and leaves the tree and the free space
// of every disk exactly as they were.
TEST(FileOperations, FailuresReportInTheirOrderAndChangeNothing) {
  // The setup may be null. It returns void because the fatal gtest checks inside it need that;
  // such a check leaves only the setup, not the test.
  struct Case {
    const char* what;
    std::function<void(Machine&)> setup;
    std::function<bool(Machine&)> call;
    const char* message;
  };
  // Several cases break two rules at once, and the expected message fixes which one is reported
  // first: a name clash comes before write protection, and protection comes before the search for
  // the file or directory.
  const Case cases[] = {
      {"add: the name exists, even on a protected disk", nullptr,
       [](Machine& m) { return m.fs.AddFile(NewFile("VIVIRIR.EXE", 1), *m.tools.root); }, "File name exists"},
      {"add: a free name on a protected disk", nullptr,
       [](Machine& m) { return m.fs.AddFile(NewFile("NEW.COM", 1), *m.tools.root); },
       "Disk is write protected"},
      {"add: one byte more than is free", nullptr,
       [](Machine& m) { return m.fs.AddFile(NewFile("BIG.COM", m.apps.FreeBytes() + 1), *m.apps.root); },
       "Insufficient disk space"},
      {"add: the very same record twice", nullptr,
       [](Machine& m) {
         // The record is already in this directory, so adding it again meets its own name. It must
         // not be linked or charged a second time.
         return m.fs.AddFile(m.fs.FindFile(ParseName("SONG.COM"), *m.apps.root), *m.apps.root);
       },
       "File name exists"},
      {"delete: protected is reported before the file is looked up", nullptr,
       [](Machine& m) { return m.fs.DeleteFile(*NewFile("NONE.COM", 1), *m.tools.root); },
       "Disk is write protected"},
      {"delete: not in the directory", nullptr,
       [](Machine& m) { return m.fs.DeleteFile(*NewFile("NONE.COM", 1), *m.apps.root); }, "File not found"},
      {"delete: another record of the same name", nullptr,
       [](Machine& m) { return m.fs.DeleteFile(*NewFile("SONG.COM", 1), *m.apps.root); }, "File not found"},
      {"delete: read-only", nullptr,
       [](Machine& m) {
         // DeleteFile goes by the record and not by its name, so the real one has to be looked up
         // to get as far as the read-only check.
         return m.fs.DeleteFile(*m.fs.FindFile(ParseName("IBMIO.SYS"), *m.hd.root), *m.hd.root);
       },
       "Access denied"},
      {"md: a sub-directory of that name exists", nullptr,
       [](Machine& m) { return m.fs.MakeDir(NewDir("DOS"), *m.hd.root); }, "Directory cannot be created"},
      {"md: a file without extension of that name exists",
       [](Machine& m) { ASSERT_TRUE(m.fs.AddFile(NewFile("NOTES", 10), *m.empty.root)); },
       [](Machine& m) { return m.fs.MakeDir(NewDir("NOTES"), *m.empty.root); },
       "Directory cannot be created"},
      {"md: the name clash is reported before the protection",
       [](Machine& m) {
         // The protection is lifted just long enough to place the file. With it back on, both
         // reasons for a refusal hold during the call.
         m.tools.SetWriteProtection(WriteProtection::Off);
         ASSERT_TRUE(m.fs.AddFile(NewFile("README", 10), *m.tools.root));
         m.tools.SetWriteProtection(WriteProtection::On);
       },
       [](Machine& m) { return m.fs.MakeDir(NewDir("README"), *m.tools.root); },
       "Directory cannot be created"},
      {"md: protected", nullptr, [](Machine& m) { return m.fs.MakeDir(NewDir("NEW"), *m.tools.root); },
       "Disk is write protected"},
      {"md: 1023 bytes free",
       [](Machine& m) {
         // A directory costs 1024 bytes, so with 1023 left the call fails by a single byte.
         ASSERT_TRUE(m.fs.AddFile(NewFile("FILL.DAT", m.empty.FreeBytes() - 1023), *m.empty.root));
       },
       [](Machine& m) { return m.fs.MakeDir(NewDir("NEW"), *m.empty.root); }, "Insufficient disk space"},
      {"md: .", nullptr, [](Machine& m) { return m.fs.MakeDir(NewDir("."), *m.hd.root); },
       "Directory cannot be created"},
      {"md: ..", nullptr, [](Machine& m) { return m.fs.MakeDir(NewDir(".."), *m.hd.root); },
       "Directory cannot be created"},
      {"md: empty name", nullptr, [](Machine& m) { return m.fs.MakeDir(NewDir(""), *m.hd.root); },
       "Directory cannot be created"},
      {"md: a backslash in the name", nullptr,
       [](Machine& m) { return m.fs.MakeDir(NewDir("A\\B"), *m.hd.root); }, "Directory cannot be created"},
      {"md: a wildcard name", nullptr, [](Machine& m) { return m.fs.MakeDir(NewDir("*"), *m.hd.root); },
       "Directory cannot be created"},
      {"rd: protected", nullptr, [](Machine& m) { return m.fs.RemoveDir(*NewDir("X"), m.tools.root.get()); },
       "Disk is write protected"},
      {"rd: not a sub-directory of the parent", nullptr,
       [](Machine& m) { return m.fs.RemoveDir(*m.fs.FindSubdir("DOS", *m.hd.root), m.apps.root.get()); },
       "Invalid path or no directory"},
      {"rd: the root has no parent", nullptr, [](Machine& m) { return m.fs.RemoveDir(*m.hd.root, nullptr); },
       "Invalid path or no directory"},
      {"rd: only a hidden file in it",
       [](Machine& m) {
         auto temp = m.fs.FindSubdir("TEMP", *m.hd.root);
         // A hidden file counts as content as well, even when it is the only one in the directory.
         ASSERT_TRUE(m.fs.AddFile(NewFile("SECRET.DAT", 5, SimFile::kHidden), *temp));
       },
       [](Machine& m) { return m.fs.RemoveDir(*m.fs.FindSubdir("TEMP", *m.hd.root), m.hd.root.get()); },
       "Directory is not empty"},
      {"rd: files in it", nullptr,
       [](Machine& m) { return m.fs.RemoveDir(*m.fs.FindSubdir("ANTIVIR", *m.hd.root), m.hd.root.get()); },
       "Directory is not empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Machine m;
    if (c.setup) c.setup(m);
    // Taken after the setup, so that only the tested call can make a difference.
    const std::string before = m.Describe();
    // A known text in place shows that the call itself has set the message.
    m.fs.SetLastError("earlier");
    EXPECT_FALSE(c.call(m));
    EXPECT_EQ(m.fs.LastError(), c.message);
    EXPECT_EQ(m.Describe(), before);
  }
}

TEST(FileOperations, SuccessesChargeAndCreditExactly) {
  Machine m;
  auto& fs = m.fs;
  SimDir& root = *m.empty.root;
  fs.SetLastError("earlier");

  auto exact = NewFile("ALL.DAT", m.empty.FreeBytes());
  ASSERT_TRUE(fs.AddFile(exact, root));  // as large as the free space: enough
  EXPECT_EQ(m.empty.FreeBytes(), 0);
  ASSERT_TRUE(fs.DeleteFile(*exact, root));
  EXPECT_EQ(m.empty.FreeBytes(), SimDisk::kFloppyBytes);
  // The record leaves the list while exact still holds it, so its size can be read afterwards.
  EXPECT_TRUE(root.files.RingIsEmpty());
  EXPECT_EQ(exact->size, SimDisk::kFloppyBytes);  // taken out, not destroyed

  // A file with the same base but an extension does not stand in the way.
  ASSERT_TRUE(fs.AddFile(NewFile("GAMES.TXT", 10), root));
  auto games = NewDir("GAMES");
  ASSERT_TRUE(fs.MakeDir(games, root));
  // MakeDir links the caller's own record into the tree and fills in its disk and parent.
  EXPECT_EQ(games->disk, &m.empty);
  EXPECT_EQ(games->Parent().get(), &root);
  // The file costs its 10 bytes and the directory 1024, so 1034 bytes are gone.
  EXPECT_EQ(m.empty.FreeBytes(), SimDisk::kFloppyBytes - 10 - 1024);

  // Removing the current directory makes its parent current.
  m.empty.SetCurrentDir(games);
  ASSERT_TRUE(fs.RemoveDir(*games, &root));
  EXPECT_EQ(m.empty.CurrentDirOf().get(), &root);
  EXPECT_EQ(m.empty.FreeBytes(), SimDisk::kFloppyBytes - 10);
  EXPECT_EQ(fs.LastError(), "earlier");  // successes leave the last message alone
}

// Whoever still holds a removed directory cannot charge the disk through it:
// a file put there would lie in no tree and its bytes would be lost for good.
TEST(FileOperations, ARemovedDirectoryIsOffItsDiskUntilItIsMadeAgain) {
  Machine m;
  // TEMP is empty in the preset, which is why it can be removed without further steps.
  auto temp = m.fs.FindSubdir("TEMP", *m.hd.root);
  ASSERT_TRUE(m.fs.RemoveDir(*temp, m.hd.root.get()));
  const std::string before = m.Describe();
  EXPECT_FALSE(m.fs.AddFile(NewFile("LOST.DAT", 5000), *temp));
  EXPECT_FALSE(m.fs.MakeDir(NewDir("SUB"), *temp));
  EXPECT_TRUE(temp->files.RingIsEmpty() && temp->subdirs.RingIsEmpty());
  EXPECT_EQ(m.Describe(), before);

  ASSERT_TRUE(m.fs.MakeDir(temp, *m.hd.root));  // placed again, it is on the disk again
  ASSERT_TRUE(m.fs.AddFile(NewFile("KEPT.DAT", 5000), *temp));
  // No complaint means that the recorded free space agrees with the tree. Removing and remaking
  // TEMP cancel out, so only the 5000 bytes of the new file are missing.
  EXPECT_EQ(CheckFreeSpace(m.hd, "the hard disk"), std::nullopt);
  EXPECT_EQ(m.hd.FreeBytes(), 20598546 - 5000);
}

TEST(FileOperations, FindFileTakesTheFirstMatchInListOrder) {
  Machine m;
  const auto first = m.fs.FindFile(ParseName("*.COM"), *m.apps.root);
  ASSERT_TRUE(first);
  EXPECT_EQ(FullName(first->name), "RECHNER.COM");
  // A star without an extension matches only names that have none, and this directory holds no
  // such file.
  EXPECT_FALSE(m.fs.FindFile(ParseName("*"), *m.apps.root));
  EXPECT_EQ(m.fs.LastError(), "File not found");
  EXPECT_FALSE(m.fs.FindSubdir("", *m.hd.root));
  EXPECT_EQ(m.fs.LastError(), "Invalid path or no directory");
}

TEST(FileOperations, SelfCheckAndFormatThroughTheFileSystemLeaveTheirMessages) {
  Machine m;
  auto song = m.fs.FindFile(ParseName("SONG.COM"), *m.apps.root);
  // The clock is set first because the self-check gives the file a new stamp, which is compared
  // with this time.
  m.t.platform.SetClock(platform::HostDateTime{1993, 3, 4, 4, 10, 20, 30, 0});
  ASSERT_TRUE(m.fs.AddSelfCheck(*song, m.apps));
  EXPECT_EQ(song->stamp.year, 1993);
  EXPECT_EQ(song->stamp.minute, 20);
  // The self-check makes the file 100 bytes longer, and the disk is charged the same amount.
  EXPECT_EQ(m.apps.FreeBytes(), 259160 - 100);

  // The refused format comes first, so that its message is the one read on the next line.
  EXPECT_FALSE(m.fs.Format(m.tools, "", 0));
  EXPECT_EQ(m.fs.LastError(), "Disk is write protected");
  ASSERT_TRUE(m.fs.Format(m.apps, "", 0));
  EXPECT_EQ(m.apps.FreeBytes(), SimDisk::kFloppyBytes);
  EXPECT_EQ(song->size, 23927 + 100);  // a held record outlives the wipe

  // A directory held across a FORMAT is off the disk: nothing charges the disk through it.
  auto dos = m.fs.FindSubdir("DOS", *m.hd.root);
  // Both the directory and one of its files are held across the format, to show that neither can
  // be used on the disk afterwards.
  auto format = m.fs.FindFile(ParseName("FORMAT.COM"), *dos);
  ASSERT_TRUE(m.fs.Format(m.hd, "", 0));
  EXPECT_FALSE(m.fs.AddFile(NewFile("NEW.COM", 10), *dos));
  EXPECT_EQ(m.fs.LastError(), "Invalid path or no directory");
  EXPECT_FALSE(m.fs.DeleteFile(*format, *dos));
  EXPECT_FALSE(m.fs.MakeDir(NewDir("SUB"), *dos));
  // None of the three refused calls may charge or credit the disk; crediting the deleted file
  // would push the free space above the capacity.
  EXPECT_EQ(m.hd.FreeBytes(), SimDisk::kHardDiskBytes);
  EXPECT_EQ(FullPath(*dos), "\\");  // its parent, the old root, is gone
}

TEST(FileOperations, GuardCheckStoresTheRequestAndRefusesNothingWithoutAGuard) {
  Machine m;
  m.fs.guardRequest.refused = true;  // left over from an earlier write
  // False means that the write is not refused. The call also has to clear the old refusal, or it
  // would block a later write.
  EXPECT_FALSE(m.fs.GuardCheck(WriteKind::WriteFile, "C:\\COMMAND.COM"));
  EXPECT_EQ(m.fs.guardRequest.target, "C:\\COMMAND.COM");
  EXPECT_EQ(m.fs.guardRequest.kind, WriteKind::WriteFile);
  EXPECT_FALSE(m.fs.guardRequest.IsRefused());
  m.fs.GuardCheck(WriteKind::DeleteFiles, std::string(300, 'X'));
  // The target is cut to 255 characters; of the 300 given, the last 45 are dropped.
  EXPECT_EQ(m.fs.guardRequest.target.size(), 255u);
}

}  // namespace
}  // namespace quorix::fsys
