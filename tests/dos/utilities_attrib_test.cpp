/*
 * Runs the ATTRIB behaviour directly in a headless lab and checks what it prints and which
 * read-only flags it leaves. Args packs the words into a CommandArgs, and the outcome is read from
 * the recorded rows, the file records themselves and the stored guardRequest. Where a question is
 * expected, the test arranges the answer before the call, because ATTRIB reads it while it runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dos/behaviours.h"
#include "dos/preset.h"
#include "fsys/file_system.h"
#include "programs_test_lab.h"

namespace quorix::dos {
namespace {

using testing::ProgramsLab;

CommandArgs Args(const std::vector<std::string>& words) { return testing::ArgsOf("ATTRIB", words); }

// Walks the list by name only, so hidden files are found too and the last error text stays as it
// was. The result is null when no name matches; the tests dereference it unchecked, so they may
// only ask for files the preset holds.
std::shared_ptr<fsys::SimFile> FileIn(fsys::SimDir& dir, std::string_view base, std::string_view ext) {
  for (const auto& file : dir.files) {
    if (file->name == fsys::FileName83::Make(base, ext)) return file;
  }
  return nullptr;
}

TEST(UtilitiesAttrib, ListsEveryFileHiddenOnesIncludedWithItsReadOnlyMark) {
  ProgramsLab t;
  behaviour::Attrib(t.lab.dos().pc(), Args({"*.*"}), false);
  EXPECT_EQ(t.Rows(),
            (std::vector<std::string>{"R IBMIO.SYS", "R IBMDOS.SYS", "  AUTOEXEC.BAT", "  CONFIG.SYS",
                                      "  COMMAND.COM", "  SPIEL.EXE", "  UHR.EXE", "  RECHNER.COM",
                                      "  SONG.COM", "  COUNTER.EXE", "  SELFCHK.EXE"}));
}

TEST(UtilitiesAttrib, SetsAndClearsReadOnlyAndLeavesHiddenAlone) {
  ProgramsLab t;
  fsys::FileSystem& fs = t.lab.fs();
  fsys::SimDir& root = *fs.hardDisk->root;
  auto song = FileIn(root, "SONG", "COM");
  song->hidden = true;

  behaviour::Attrib(t.lab.dos().pc(), Args({"+R", "SONG.COM"}), false);
  EXPECT_TRUE(song->readOnly);
  EXPECT_TRUE(song->hidden);
  EXPECT_FALSE(fs.DeleteFile(*song, root));
  EXPECT_EQ(fs.LastError(), "Access denied");
  EXPECT_EQ(fs.guardRequest.kind, fsys::WriteKind::WriteFile);
  // The target is the directory's path with one more backslash. The root's path is itself a
  // backslash, so two appear here, while the directory DOS further down gives a single one at its
  // end.
  EXPECT_EQ(fs.guardRequest.target, "in C:\\\\.");

  behaviour::Attrib(t.lab.dos().pc(), Args({"-R", "C:\\SONG.COM"}), false);
  EXPECT_FALSE(song->readOnly);
  EXPECT_TRUE(song->hidden);
  EXPECT_TRUE(fs.DeleteFile(*song, root));
  EXPECT_TRUE(t.Rows().empty());

  behaviour::Attrib(t.lab.dos().pc(), Args({"+R", "\\DOS\\*.COM"}), false);
  EXPECT_EQ(fs.guardRequest.target, "in C:\\DOS\\.");
  // The test relies on DOS being the first sub-directory of the root.
  fsys::SimDir& dos = *root.subdirs.RingFirst();
  EXPECT_TRUE(FileIn(dos, "FORMAT", "COM")->readOnly);
  EXPECT_TRUE(FileIn(dos, "SYS", "COM")->readOnly);
  EXPECT_FALSE(FileIn(dos, "ATTRIB", "EXE")->readOnly);
}

TEST(UtilitiesAttrib, ReportsItsErrorsInTheWordsOfDos) {
  struct Case {
    std::vector<std::string> words;
    std::string row;
  };
  // A switch needs its sign and a known letter, and one file at most may follow it: three words
  // fail just as none do.
  const Case cases[] = {
      {{}, "Syntax error"},
      {{"+R", "A", "B"}, "Syntax error"},
      {{"+X", "SONG.COM"}, "Syntax error"},
      {{"R", "SONG.COM"}, "Syntax error"},
      {{"NOSUCH.COM"}, "File not found"},
      {{"+R", "NOSUCH.COM"}, "File not found"},
      {{"\\DOS"}, "File not found"},  // a directory alone names no file
      {{"B:SONG.COM"}, "Invalid drive"},
      {{"-R", "Q:X"}, "Invalid drive"},
      {{"\\NOPE\\X.COM"}, "Invalid directory"},
  };
  // A new lab for each case keeps the expected rows down to the one message.
  for (const auto& c : cases) {
    ProgramsLab t;
    behaviour::Attrib(t.lab.dos().pc(), Args(c.words), false);
    EXPECT_EQ(t.Rows(), (std::vector<std::string>{c.row})) << ::testing::PrintToString(c.words);
  }
}

TEST(UtilitiesAttrib, AWriteProtectedDiskAsksAndChangesNothingWhenTheUserGivesUp) {
  ProgramsLab t;
  fsys::SimDisk& floppy1 = *t.lab.fs().Floppy(1);
  InsertFloppy(t.lab.fs(), floppy1);
  t.Type({"a"});
  behaviour::Attrib(t.lab.dos().pc(), Args({"+R", "A:COMMAND.COM"}), false);
  EXPECT_EQ(t.Rows(),
            (std::vector<std::string>{"", "Not ready error reading drive A", "Abort, Retry, Ignore? a"}));
  EXPECT_FALSE(FileIn(*floppy1.root, "COMMAND", "COM")->readOnly);
}

TEST(UtilitiesAttrib, RetryingAfterTheTabIsTakenOffSetsTheAttribute) {
  ProgramsLab t;
  fsys::SimDisk& floppy1 = *t.lab.fs().Floppy(1);
  InsertFloppy(t.lab.fs(), floppy1);
  bool answered = false;
  // Nothing is queued beforehand, so the answer comes from this source. The protection goes off
  // before the r is pushed, so the retry meets a writable disk; the next call returns false
  // because there is nothing more to type.
  t.platform.SetInputSource([&] {
    if (answered) return false;
    answered = true;
    floppy1.SetWriteProtection(fsys::WriteProtection::Off);  // on the desktop, meanwhile
    t.platform.PushText("r");
    t.platform.PushKey(13);
    return true;
  });
  behaviour::Attrib(t.lab.dos().pc(), Args({"+R", "A:COMMAND.COM"}), false);
  EXPECT_EQ(t.Rows(),
            (std::vector<std::string>{"", "Not ready error reading drive A", "Abort, Retry, Ignore? r"}));
  EXPECT_TRUE(FileIn(*floppy1.root, "COMMAND", "COM")->readOnly);
}

}  // namespace
}  // namespace quorix::dos
