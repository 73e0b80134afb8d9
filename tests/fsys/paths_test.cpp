/*
 * Follows typed path text through the drive check, the splitting into drive and path, the walk
 * over directories and the resolving of whole arguments, on the lab's hard disk and floppies.
 * Tables pin down single forms first. The last test sends random text through the same calls,
 * makes directories from the leaves it gets and finds them again by their full path.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "dos/preset.h"
#include "fs_test_support.h"
#include "fsys/file_system.h"
#include "support/test_lab.h"

namespace quorix::fsys {
namespace {

struct PathsTest : ::testing::Test {
  quorix::testing::TestLab t;
  FileSystem& fs = t.lab.fs();
  SimDisk& hd = *fs.hardDisk;
};

TEST_F(PathsTest, CheckDriveSpecWantsACapitalLetterAndAColon) {
  struct Case {
    std::string text;
    bool ok;
  } const cases[] = {{"C:", true}, {"C:\\X", true}, {"A:DOS", true}, {"c:", false},  {"1:", false},
                     {"C", false}, {"", false},     {":C", false},   {" C:", false}, {"\xC3:", false}};
  for (const auto& c : cases) {
    // Set anew for each row: a rejected text must replace this message, and an accepted one must
    // leave it standing.
    fs.SetLastError("before");
    EXPECT_EQ(fs.CheckDriveSpec(c.text), c.ok) << c.text;
    EXPECT_EQ(fs.LastError(), c.ok ? "before" : "Invalid drive") << c.text;
  }
  const PathSpec spec = fs.ParsePathSpec("   A:\\GAMES");
  EXPECT_EQ(spec.drive, 'A');
  EXPECT_EQ(spec.path, "\\GAMES");
  // A drive of 0 means that none was recognised; a small letter does not count, just as in
  // CheckDriveSpec.
  EXPECT_EQ(fs.ParsePathSpec("c:\\DOS").drive, 0);
  EXPECT_EQ(fs.ParsePathSpec(std::string(300, 'X')).path.size(), 255u);
}

TEST_F(PathsTest, ResolveDirWalksComponentsAndFailsOnAnythingItCannotFind) {
  const auto dos = fs.FindSubdir("DOS", *hd.root);
  ASSERT_TRUE(dos);
  struct Case {
    std::string path;
    const SimDir* want;
  } const cases[] = {
      {"", hd.root.get()},      {"\\", hd.root.get()},
      {"DOS", dos.get()},       {"\\DOS", dos.get()},
      {"DOS\\", dos.get()},     {"\\DOS\\..", hd.root.get()},
      {"..", nullptr},          {".", nullptr},
      {"\\\\DOS", nullptr},     {"DOS\\\\", nullptr},
      {"\\ANTIVIRUS", nullptr}, {"\\DOS\\FORMAT.COM", nullptr},
      {"dos", nullptr},         {std::string(255, '\\'), nullptr},
  };
  // The current directory is the root here, so DOS and \DOS agree and .. has nowhere to go. One
  // trailing backslash is accepted, but a doubled one leaves an empty component that matches
  // nothing.
  for (const auto& c : cases) {
    EXPECT_EQ(fs.ResolveDir(hd, c.path).get(), c.want) << c.path;
  }
  EXPECT_EQ(fs.LastError(), "Invalid path or no directory");
  // A component is compared by its first eight characters.
  auto eight = testing::NewDir("LONGNAME");
  // LONGNAMEXYZ is cut to LONGNAME and finds this directory, whereas ANTIVIRUS in the table
  // becomes ANTIVIRU and misses ANTIVIR.
  ASSERT_TRUE(fs.MakeDir(eight, *hd.root));
  EXPECT_EQ(fs.ResolveDir(hd, "\\LONGNAMEXYZ"), eight);
  // From the current directory of the disk.
  hd.SetCurrentDir(dos);
  EXPECT_EQ(fs.ResolveDir(hd, "..").get(), hd.root.get());
  EXPECT_EQ(fs.ResolveDir(hd, "").get(), dos.get());
}

TEST_F(PathsTest, ResolveArgSplitsDiskDirectoryAndLeaf) {
  const auto dos = fs.FindSubdir("DOS", *hd.root);
  struct Case {
    std::string text;
    const SimDisk* disk;
    const SimDir* dir;
    std::string leaf;
  } const cases[] = {
      {"", &hd, hd.root.get(), ""},
      {"C:", &hd, hd.root.get(), ""},
      {"\\DOS", &hd, dos.get(), ""},
      {"C:\\DOS\\", &hd, dos.get(), ""},
      {"  C:DOS", &hd, dos.get(), ""},
      {"\\DOS\\FORMAT.COM", &hd, dos.get(), "FORMAT.COM"},
      {"C:\\DOS\\*.*", &hd, dos.get(), "*.*"},
      {"\\NONE\\X.COM", &hd, nullptr, "X.COM"},
      {"SONG.COM", &hd, hd.root.get(), "SONG.COM"},
      {"\\SONG.COM", &hd, hd.root.get(), "SONG.COM"},
      {"..", &hd, hd.root.get(), ".."},
      {"\\DOS\\..\\USER", &hd, fs.FindSubdir("USER", *hd.root).get(), ""},
      {"NONE\\", &hd, nullptr, ""},
      {"B:", nullptr, nullptr, ""},
      {"Z:\\X", nullptr, nullptr, ""},
  };
  // Text that names a directory as a whole gives that directory and no leaf. Otherwise the part
  // after the last backslash is the leaf and the rest must resolve: \NONE\X.COM keeps its leaf
  // beside a null directory, and .. at the root is left over as a leaf.
  for (const auto& c : cases) {
    const ResolvedArg arg = fs.ResolveArg(c.text);
    EXPECT_EQ(arg.disk, c.disk) << c.text;
    EXPECT_EQ(arg.directory.get(), c.dir) << c.text;
    EXPECT_EQ(arg.leaf, c.leaf) << c.text;
  }
}

TEST_F(PathsTest, ResolveArgOfAnEmptyDriveAAsksAndOfDriveBDoesNot) {
  testing::RowRecorder recorder;
  t.lab.toolkit.transcript = &recorder;
  EXPECT_EQ(fs.ResolveArg("B:\\X").disk, nullptr);
  EXPECT_TRUE(recorder.rows.empty());

  // Queued beforehand, because the question is asked and answered inside ResolveArg.
  t.platform.PushKey(13);  // an empty answer gives up
  const ResolvedArg arg = fs.ResolveArg("A:\\");
  EXPECT_EQ(arg.disk, nullptr);
  EXPECT_EQ(arg.directory, nullptr);
  ASSERT_GE(recorder.rows.size(), 2u);
  EXPECT_EQ(recorder.rows[recorder.rows.size() - 2], "Not ready error reading drive A");

  dos::InsertFloppy(t.lab.fs(), *fs.Floppy(3));
  const ResolvedArg found = fs.ResolveArg("A:SONG.COM");
  EXPECT_EQ(found.disk, fs.Floppy(3));
  EXPECT_EQ(found.leaf, "SONG.COM");
  // The recorder is local to this test while the lab belongs to the fixture and outlives it, so
  // the pointer must be cleared before the recorder goes.
  t.lab.toolkit.transcript = nullptr;
}

TEST_F(PathsTest, FullPathAndLastComponent) {
  const auto dos = fs.FindSubdir("DOS", *hd.root);
  auto sub = testing::NewDir("SUB");
  ASSERT_TRUE(fs.MakeDir(sub, *dos));
  EXPECT_EQ(FullPath(*hd.root), "\\");
  EXPECT_EQ(FullPath(*dos), "\\DOS");
  EXPECT_EQ(FullPath(*sub), "\\DOS\\SUB");
  EXPECT_EQ(LastComponent("\\DOS\\FORMAT.COM"), "FORMAT.COM");
  EXPECT_EQ(LastComponent("FORMAT.COM"), "FORMAT.COM");
  EXPECT_EQ(LastComponent("\\DOS\\"), "");
}

// Any typed text: whatever ResolveArg returns lies on its disk, and a
// directory made from its leaf can be reached again by its full path.
TEST_F(PathsTest, AnyTypedTextResolvesSoundlyAndEveryNewDirectoryIsReachable) {
  // An empty drive A would stop to ask whenever a random text starts with A:, so a floppy is put
  // in first.
  dos::InsertFloppy(t.lab.fs(), *fs.Floppy(5));
  std::mt19937 random(7);
  const std::string common = "\\\\..:.*AC DOS";
  for (int i = 0; i < 3000; ++i) {
    std::string text;
    const int length = std::uniform_int_distribution<int>(0, 40)(random);
    for (int k = 0; k < length; ++k) {
      // About half of the characters come from the path signs and letters above, the others from
      // the codes 32 to 255.
      text += random() % 2 == 0 ? common[random() % common.size()] : static_cast<char>(32 + random() % 224);
    }
    // Every tenth text runs past the 255 characters that a path keeps.
    if (i % 10 == 0) text.append(260, 'X');
    const ResolvedArg arg = fs.ResolveArg(text);
    if (arg.disk == nullptr) continue;
    if (!arg.directory) continue;
    ASSERT_EQ(arg.directory->disk, arg.disk) << text;
    if (arg.leaf.empty()) continue;
    auto dir = testing::NewDir(arg.leaf);
    // Read just before the call, as directories made in earlier rounds have already lowered it.
    const std::int32_t freeBefore = arg.disk->FreeBytes();
    if (fs.MakeDir(dir, *arg.directory)) {
      // A name that MakeDir accepts must survive the way through FullPath and back; one with a
      // backslash in it, for instance, would be walked as two components.
      EXPECT_EQ(fs.ResolveDir(*arg.disk, FullPath(*dir)), dir) << text;
      EXPECT_EQ(arg.disk->FreeBytes(), freeBefore - 1024);
    } else {
      EXPECT_EQ(arg.disk->FreeBytes(), freeBefore) << text;
    }
  }
}

}  // namespace
}  // namespace quorix::fsys
