// The interpreter: which command or program a word names, and how a program
// is started.
#include <gtest/gtest.h>

#include "dos/find_program.h"
#include "interpreter_test_lab.h"
#include "machine/command_args.h"
#include "memory/memory.h"

namespace quorix::testing {
namespace {

using Rows = std::vector<std::string>;

// Writes its own name as found in memory while it runs, and its arguments.
void ReportRun(dos::Pc& pc, const CommandArgs& args, bool) {
  // The text shows what the interpreter handed over: the names listed in memory at this moment,
  // then the number of arguments and the arguments themselves. Words are read from index 1 and at
  // most up to 8, even if the count is higher.
  std::string text = "running:";
  for (const auto& program : pc.memory.Programs()) text += " " + program->name;
  text += " args " + std::to_string(args.count);
  for (int k = 1; k <= args.count && k < 9; ++k) text += " " + args.words[static_cast<std::size_t>(k)];
  pc.console.WriteLine(text);
}

// Two programs that differ only in what they print, so a test can tell from the screen which of
// two files was started.
void SayExe(dos::Pc& pc, const CommandArgs&, bool) { pc.console.WriteLine("the EXE"); }
void SayCom(dos::Pc& pc, const CommandArgs&, bool) { pc.console.WriteLine("the COM"); }

// A program that wipes the hard disk it was started from while it runs.
void WipeHardDisk(dos::Pc& pc, const CommandArgs&, bool) {
  // The format discards the directory tree that holds this very program, so control returns to the
  // interpreter after the file it started is gone from the disk.
  std::string error;
  pc.fs.hardDisk->Format("", 0, error);
  pc.console.WriteLine("wiped");
}

TEST(Interpreter, RunsTheProgramListedInMemoryUnderTheNameAsTyped) {
  DosLab t;
  ASSERT_TRUE(t.AddFile(*t.Dir("\\USER"), "PROBE.COM", 500, ReportRun));
  // One line tries the whole splitting: letters become capitals, "/s" starts a new argument
  // without a blank, two blanks count as one gap and "#x" is read as "/X". The name in memory is
  // the typed word, without the extension or the path.
  EXPECT_EQ(t.Type("\\user\\probe a:/s  #x"), (Rows{"running: PROBE args 3 A: /S /X"}));
  EXPECT_EQ(t.Type("C:\\USER\\PROBE.COM"), (Rows{"running: PROBE.COM args 0"}));
  EXPECT_TRUE(t.lab.memory().Programs().RingIsEmpty()) << "the program leaves memory when it ends";
  EXPECT_EQ(t.Type("\\USER\\E1000"), (Rows{"(this program is not simulated)"}));
  // The file exists, but its extension is not one that can be run, so it is treated like an
  // unknown name.
  EXPECT_EQ(t.Type("CONFIG.SYS"), (Rows{"Bad command or file name"}));
}

TEST(Interpreter, TriesComExeBatInTheCurrentDirectoryBeforeTheSearchPath) {
  DosLab t;
  auto& root = *t.hardDisk().root;
  ASSERT_TRUE(t.AddFile(root, "TWICE.EXE", 100, SayExe));
  ASSERT_TRUE(t.AddFile(*t.Dir("\\DOS"), "TWICE.COM", 100, SayCom));
  // At this point the COM is only in \DOS, which is on the search path, and the EXE in the current
  // directory wins. The place therefore counts before the extension; once both lie in the root,
  // COM wins.
  EXPECT_EQ(t.Type("TWICE"), (Rows{"the EXE"})) << "the current directory comes first";
  ASSERT_TRUE(t.AddFile(root, "TWICE.COM", 100, SayCom));
  EXPECT_EQ(t.Type("TWICE"), (Rows{"the COM"}));
  EXPECT_EQ(t.Type("TWICE.EXE"), (Rows{"the EXE"}));
  ASSERT_TRUE(t.AddFile(root, "NOTE.TXT", 100, SayCom));
  EXPECT_EQ(t.Type("NOTE.TXT"), (Rows{"Bad command or file name"}));
  EXPECT_EQ(t.Type("NOTE"), (Rows{"Bad command or file name"}));
}

TEST(Interpreter, SearchPathLooksOneLevelDeepAndNamesBadDrives) {
  DosLab t;
  ASSERT_TRUE(t.lab.fs().MakeDir(
      std::make_shared<fsys::SimDir>("SUB", fsys::SimDateTime{}, 0, nullptr, nullptr), *t.Dir("\\DOS")));
  ASSERT_TRUE(t.AddFile(*t.Dir("\\DOS\\SUB"), "DEEP.COM", 100, SayCom));
  t.Type("CD \\USER");
  EXPECT_EQ(t.Type("DEEP"), (Rows{"Bad command or file name"}));
  // C:\DOS\SUB is two levels down and is passed over without a word, although DEEP.COM is there.
  // B: and Q: each print their own error and the search goes on. The semicolon at the end adds no
  // entry and no message.
  t.Type("PATH=C:\\DOS\\SUB;B:\\;Q:\\X;");
  EXPECT_EQ(t.Type("DEEP"), (Rows{"Invalid drive", "Invalid drive", "Bad command or file name"}));
  // Entries without a drive are sub-directories of the directory the word named.
  t.Type("PATH ..;C:\\DOS");
  t.Type("CD \\");
  EXPECT_EQ(t.Type("E1000"), (Rows{"Bad command or file name"}));
  // USER has no drive, so it is looked up below the current directory, which is now the root, and
  // leads to \USER\E1000.
  t.Type("PATH USER");
  EXPECT_EQ(t.Type("E1000"), (Rows{"(this program is not simulated)"}));
}

TEST(Interpreter, EmptyDriveAOnTheSearchPathAsksForADiskEvenBeforeDir) {
  DosLab t;
  t.Type("PATH A:\\;C:\\DOS");
  // Giving up on drive A skips that entry only. The search ends and DIR still runs, which shows
  // that the path is searched before the internal commands are tried.
  t.Answer({"a"});
  const Rows rows = t.Type("DIR \\TEMP");
  ASSERT_GE(rows.size(), 4u);
  EXPECT_EQ(rows[0], "");
  EXPECT_EQ(rows[1], "Not ready error reading drive A");
  EXPECT_EQ(rows[2], "Abort, Retry, Ignore? a");
  EXPECT_EQ(rows[3], "Disk, Drive C, has the name HARDDISK") << "DIR runs after the search";
  // With a floppy in A:, its root is searched.
  t.Insert(3);
  // \TEMP is made current so that the SELFCHK in the root of C: is not found first; the program
  // can then only come from the floppy.
  t.Type("CD \\TEMP");
  EXPECT_EQ(t.Type("SELFCHK"), (Rows{"Hi guys! Im ok.", ""}));
}

TEST(Interpreter, DriveEntriesNameTheRootOrOneDirectoryBelowIt) {
  DosLab t;
  t.Insert(5);
  t.Type("MD A:\\TOOLS");
  t.Type("MD A:\\TOOLS\\BIN");
  auto& floppy = *t.fs().Floppy(5);
  const auto tools = t.fs().ResolveDir(floppy, "\\TOOLS");
  // Must stop the test here, because tools is dereferenced in the next lines.
  ASSERT_TRUE(tools);
  ASSERT_TRUE(t.AddFile(*floppy.root, "ATROOT.COM", 100, SayCom));
  ASSERT_TRUE(t.AddFile(*tools, "INTOOLS.EXE", 100, SayExe));
  ASSERT_TRUE(t.AddFile(*t.fs().ResolveDir(floppy, "\\TOOLS\\BIN"), "INBIN.COM", 100, SayCom));
  ASSERT_TRUE(t.AddFile(*t.hardDisk().root, "CROOT.COM", 100, SayCom));
  // The order matters for the last check: CROOT is found only after three entries on A: have
  // failed, so a miss must not end the search. \DOS is made current because it holds none of the
  // four programs.
  t.Type("PATH A:\\TOOLS\\BIN;A:\\TOOLS;A:\\;C:\\");
  t.Type("CD \\DOS");
  EXPECT_EQ(t.Type("INBIN"), (Rows{"Bad command or file name"})) << "A:\\TOOLS\\BIN is two levels";
  EXPECT_EQ(t.Type("INTOOLS"), (Rows{"the EXE"}));
  EXPECT_EQ(t.Type("ATROOT"), (Rows{"the COM"}));
  EXPECT_EQ(t.Type("CROOT"), (Rows{"the COM"}));
}

TEST(Interpreter, InternalCommandsComeFirstAndCdTakesAnyWordBeginningWithCd) {
  DosLab t;
  auto& root = *t.hardDisk().root;
  ASSERT_TRUE(t.AddFile(root, "VER.COM", 100, SayCom));
  ASSERT_TRUE(t.AddFile(root, "CDPLAYER.COM", 100, SayCom));
  EXPECT_EQ(t.Type("VER"), (Rows{"restricted simulation of DOS 3.2"}));
  // With its extension typed, the word no longer equals the internal command, and the file of that
  // name can be reached.
  EXPECT_EQ(t.Type("VER.COM"), (Rows{"the COM"}));
  EXPECT_EQ(t.Type("CDPLAYER"), (Rows{"C:\\"}));
  EXPECT_EQ(t.Type("CD\\"), (Rows{"C:\\"}));
  EXPECT_EQ(t.Type("CD\\DOS"), (Rows{"C:\\"}));
  EXPECT_EQ(t.Type("cd.."), (Rows{"Invalid directory"}));
  EXPECT_EQ(t.Type("VERX"), (Rows{"Bad command or file name"}));
}

TEST(Interpreter, DriveAndPathErrorsOfTheCommandWord) {
  DosLab t;
  EXPECT_EQ(t.Type("B:"), (Rows{"Invalid drive"}));
  EXPECT_EQ(t.Type("1:"), (Rows{"Invalid drive"}));
  EXPECT_EQ(t.Type("Q:SONG"), (Rows{"Invalid drive"}));
  EXPECT_EQ(t.Type("\\NONE\\SONG"), (Rows{"Bad command or file name"}));
  EXPECT_EQ(t.Type("\\DOS"), (Rows{"Bad command or file name"}));
  t.Answer({"i"});
  EXPECT_EQ(t.Type("A:"),
            (Rows{"", "Not ready error reading drive A", "Abort, Retry, Ignore? i", "Invalid drive"}));
  EXPECT_EQ(t.lab.fs().currentDrive, 'C');
}

TEST(Interpreter, DriveChangeAsksAgainOnWUntilADiskIsThere) {
  DosLab t;
  // The answers are typed as the dialogue asks; the floppy goes in while the
  // second dialogue waits.
  int asked = 0;
  // Called whenever the dialogue waits for input, this gives "w" first and puts the floppy in just
  // before the second answer, so the retry after "W" succeeds. Returning false from the third call
  // on means there is no more input. Both letter cases have to count as a retry.
  t.platform.SetInputSource([&t, &asked]() {
    ++asked;
    if (asked > 2) return false;
    if (asked == 2) t.Insert(5);
    t.platform.PushText(asked == 1 ? "w" : "W");
    t.platform.PushKey(13);
    return true;
  });
  EXPECT_EQ(t.Type("A:"), (Rows{"", "Not ready error reading drive A", "Abort, Retry, Ignore? w", "",
                                "Not ready error reading drive A", "Abort, Retry, Ignore? W"}));
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(t.lab.fs().currentDrive, 'A');
  EXPECT_EQ(t.lab.dos().BuildPrompt(), "A:\\");
  // The floppy taken out, the next prompt asks for it; given up, it names the drive alone.
  t.Eject();
  t.Answer({"i"});
  // BuildPrompt is called directly and not through Type, so the rows recorded earlier have to be
  // cleared by hand.
  t.rows.clear();
  EXPECT_EQ(t.lab.dos().BuildPrompt(), "A:");
  EXPECT_EQ(t.rows, (Rows{"", "Not ready error reading drive A", "Abort, Retry, Ignore? i"}));
}

TEST(Interpreter, DriveChangeGivesUpOnAnyAnswerButROrW) {
  // Only a single r or w asks again. Doubled letters and a blank in front do not count, and
  // neither does an empty answer. Each answer gets a lab of its own, so the clock and the input
  // start afresh.
  for (const char* answer : {"a", "A", "i", "", "rr", "ww", " r"}) {
    DosLab t;
    t.Answer({answer});
    std::string row = std::string("Abort, Retry, Ignore? ") + answer;
    row.erase(row.find_last_not_of(' ') + 1);  // rows are recorded without trailing blanks
    const std::int64_t before = t.platform.ElapsedMs();
    EXPECT_EQ(t.Type("A:"), (Rows{"", "Not ready error reading drive A", row, "Invalid drive"}))
        << "answer \"" << answer << "\"";
    // The dialogue lights the drive for a second, the access for 800 ms.
    EXPECT_GE(t.platform.ElapsedMs() - before, 1800);
    EXPECT_EQ(t.lab.fs().currentDrive, 'C');
  }
}

TEST(Interpreter, PromptFollowsADirectoryThatVanishedUnderIt) {
  DosLab t;
  // The program is put in \USER and started from there, so the wipe removes its file and the
  // current directory at once.
  ASSERT_TRUE(t.AddFile(*t.Dir("\\USER"), "WIPE.COM", 500, WipeHardDisk));
  t.Type("CD \\USER");
  EXPECT_EQ(t.lab.dos().BuildPrompt(), "C:\\USER");
  // The running program's own record and directory go with the wipe.
  EXPECT_EQ(t.Type("WIPE"), (Rows{"wiped"}));
  // The program must still be taken off the list in memory, although its file no longer exists by
  // then.
  EXPECT_TRUE(t.lab.memory().Programs().RingIsEmpty());
  EXPECT_EQ(t.lab.dos().BuildPrompt(), "C:\\");
  // The current directory must be the root the disk has after the format. A reference to the old
  // \USER would show a path that is no longer in the tree.
  EXPECT_EQ(t.hardDisk().CurrentDirOf(), t.hardDisk().root);
}

}  // namespace
}  // namespace quorix::testing
