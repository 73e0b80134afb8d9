/*
 * Checks FORMAT on floppies and on the hard disk, then feeds arbitrary words to ATTRIB, SYS and
 * FORMAT. FormatLab owns a platform whose Wait calls a hook first, which lets a test read the
 * progress row while it is on the screen; finished rows arrive in the recorder instead. A test
 * inserts its disk, queues the typed answers, sets the hook if it wants the progress, and only
 * then calls Format. The result is read from the rows, the disk and the virtual clock.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "dos/behaviours.h"
#include "dos/dos.h"
#include "dos/preset.h"
#include "fsys/file_system.h"
#include "programs_test_lab.h"

namespace quorix::dos {
namespace {

using testing::RowRecorder;

// A headless platform that shows each wait to the test.
class WaitWatcher : public platform::HeadlessPlatform {
 public:
  // The hook runs before the time passes, so it sees the screen as it stands during the wait. It
  // may be unset, and calling an empty std::function would throw, hence the test.
  void Wait(int milliseconds) override {
    if (onWait) onWait(milliseconds);
    HeadlessPlatform::Wait(milliseconds);
  }
  std::function<void(int)> onWait;
};

// The lab with the console rows recorded and each progress step's row.
struct FormatLab {
  // The lab is built on the platform, so platform has to stay declared before it. The transcript
  // points at a member of this object.
  FormatLab() : lab(platform, {}) {
    platform.AttachScreen(&lab.screen);
    lab.toolkit.transcript = &recorder;
  }

  void Type(const std::vector<std::string>& lines) { testing::TypeLines(platform, lines); }

  void Format(const std::vector<std::string>& words) {
    behaviour::Format(lab.dos().pc(), testing::ArgsOf("FORMAT", words), false);
  }

  // Every wait of stepMs on a row that shows the progress is a step: its row
  // is kept.
  void WatchProgress(int stepMs) {
    // The lambda keeps this, so a FormatLab must stay where it was built. The length alone does
    // not identify a step: the pause between the totals also lasts 200 ms, and the search for the
    // head text keeps it out of the count.
    platform.onWait = [this, stepMs](int ms) {
      auto& console = lab.console();
      const std::string& row = console.RowText(console.CursorRow());
      if (ms == stepMs && row.find("Head: ") != std::string::npos) progress.push_back(row);
    };
  }

  WaitWatcher platform;
  Lab lab;
  RowRecorder recorder;
  std::vector<std::string> progress;
};

TEST(UtilitiesFormat, FormatsAFloppyWithAVolumeLabelIn80StepsOf200Ms) {
  FormatLab t;
  fsys::SimDisk& floppy5 = *t.lab.fs().Floppy(5);
  InsertFloppy(t.lab.fs(), floppy5);
  // The empty line confirms that the floppy is in; the second line answers the label question that
  // /V brings.
  t.Type({"", "lab disk"});
  t.WatchProgress(200);
  const auto start = t.platform.ElapsedMs();

  t.Format({"A:", "/V"});

  // The label question is longer than the 40 columns of a row, so it breaks inside the word none
  // and the typed label follows on the second row. No head and cylinder row is among these; the
  // steps are seen through the wait hook alone.
  EXPECT_EQ(t.recorder.rows, (std::vector<std::string>{
                                 "new floppy in drive A: insert,",
                                 "then hit return",
                                 "",
                                 "Formatting completed",
                                 "",
                                 "Volume label (11 characters, ENTER for n",
                                 "one)?lab disk",
                                 "",
                                 "   362496 bytes total",
                                 "   362496 Byte available on this disk",
                             }));
  EXPECT_EQ(floppy5.Label(), "lab disk");  // as typed
  EXPECT_EQ(t.lab.fs().guardRequest.kind, fsys::WriteKind::FormatFloppy);

  // 40 cylinders with 2 heads make 80 steps, and the head changes faster than the cylinder. The
  // check is fatal because front and back need a filled vector.
  ASSERT_EQ(t.progress.size(), 80u);
  EXPECT_EQ(t.progress.front(), "   Head: 0  Cylinder: 0");
  EXPECT_EQ(t.progress[1], "   Head: 1  Cylinder: 0");
  EXPECT_EQ(t.progress.back(), "   Head: 1  Cylinder: 39");
  // 800 ms access, 16 s of progress, 400 after it and after the label, an
  // access and 200 ms between the totals; the light clicks and the typing
  // take a little more.
  const auto ms = t.platform.ElapsedMs() - start;
  // The parts add up to 18600 ms, and 400 ms are allowed on top for clicks and typing, so the run
  // must end between 18600 and 19000 ms.
  EXPECT_GE(ms, 800 + 16000 + 400 + 400 + 800 + 200);
  EXPECT_LE(ms, 800 + 16000 + 400 + 400 + 800 + 200 + 400);
}

TEST(UtilitiesFormat, WipesTheFloppyAndWithSwitchSMakesItBootable) {
  FormatLab t;
  fsys::SimDisk& floppy3 = *t.lab.fs().Floppy(3);
  floppy3.InfectBoot();
  InsertFloppy(t.lab.fs(), floppy3);
  t.Type({""});

  t.Format({"A:", "/S"});

  ASSERT_GE(t.recorder.rows.size(), 2u);
  EXPECT_EQ(t.recorder.rows.back(), "System files transferred");
  // This row is printed before the system files are copied, so it still shows the whole capacity.
  EXPECT_EQ(t.recorder.rows[t.recorder.rows.size() - 2], "   362496 Byte available on this disk");
  std::vector<std::string> names;
  for (const auto& file : floppy3.root->files) names.push_back(fsys::FullName(file->name));
  EXPECT_EQ(names, (std::vector<std::string>{"IBMIO.SYS", "IBMDOS.SYS", "COMMAND.COM"}));
  EXPECT_TRUE(floppy3.IsSystemDisk());
  EXPECT_FALSE(floppy3.BootInfected());
  EXPECT_EQ(floppy3.Label(), "");
  // The three system files take 16358 + 28464 + 26214 = 71036 bytes, and nothing else may be
  // charged to the new disk.
  EXPECT_EQ(floppy3.FreeBytes(), fsys::SimDisk::kFloppyBytes - 16358 - 28464 - 26214);
}

// Floppy 2 starts with system files and is given a label here, so the test shows both being wiped.
// Without /V no label is asked for, and one empty line is enough input.
TEST(UtilitiesFormat, WithoutSwitchSTheFloppyIsEmptyAndNoLongerASystemDisk) {
  FormatLab t;
  fsys::SimDisk& floppy2 = *t.lab.fs().Floppy(2);
  floppy2.SetLabel("OLD");
  InsertFloppy(t.lab.fs(), floppy2);
  t.Type({""});
  t.Format({"A:", "/X", "/Y"});  // other words are ignored
  EXPECT_TRUE(floppy2.root->files.RingIsEmpty());
  EXPECT_FALSE(floppy2.IsSystemDisk());
  EXPECT_EQ(floppy2.Label(), "");
  EXPECT_EQ(t.recorder.rows.back(), "   362496 Byte available on this disk");
}

TEST(UtilitiesFormat, AFloppyPutInAtThePromptIsFormatted) {
  FormatLab t;
  fsys::SimDisk& floppy5 = *t.lab.fs().Floppy(5);
  int asked = 0;
  // The first call answers the question about the empty drive, the second puts the floppy in and
  // confirms the prompt. Giving up at that question therefore does not end FORMAT: it goes on to
  // ask for a floppy and looks at the drive again after Enter.
  t.platform.SetInputSource([&] {
    ++asked;
    if (asked == 1) t.platform.PushText("a");           // give up at the empty drive
    if (asked == 2) InsertFloppy(t.lab.fs(), floppy5);  // on the desktop, meanwhile
    t.platform.PushKey(13);
    return asked <= 2;
  });
  t.Format({"A:"});
  ASSERT_GE(t.recorder.rows.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(t.recorder.rows.begin(), t.recorder.rows.begin() + 6),
            (std::vector<std::string>{"", "Not ready error reading drive A", "Abort, Retry, Ignore? a",
                                      "new floppy in drive A: insert,", "then hit return", ""}));
  EXPECT_EQ(t.recorder.rows.back(), "   362496 Byte available on this disk");
}

TEST(UtilitiesFormat, NoDiskOrAWriteProtectedOneIsNotFormatted) {
  struct Case {
    int floppy;  // 0: the drive stays empty
    std::vector<std::string> typed;
    std::vector<std::string> rows;
  };
  // Both refusals come only after the prompt has been confirmed. With the empty drive an extra
  // answer is needed first, for the not ready question.
  const Case cases[] = {
      {1,
       {""},
       {"new floppy in drive A: insert,", "then hit return", "write protection -",
        "Formatting is not possible", "Formatting aborted"}},
      {0,
       {"a", ""},
       {"", "Not ready error reading drive A", "Abort, Retry, Ignore? a", "new floppy in drive A: insert,",
        "then hit return", "no disk in drive -", "Formatting is not possible", "Formatting aborted"}},
  };
  for (const auto& c : cases) {
    FormatLab t;
    std::size_t filesBefore = 0;
    if (c.floppy != 0) {
      fsys::SimDisk& disk = *t.lab.fs().Floppy(c.floppy);
      InsertFloppy(t.lab.fs(), disk);
      filesBefore = disk.root->files.Count();
    }
    t.Type(c.typed);
    t.Format({"A:"});
    EXPECT_EQ(t.recorder.rows, c.rows) << c.floppy;
    if (c.floppy != 0) {
      // The file count taken before the call shows that the refused format has wiped nothing.
      EXPECT_EQ(t.lab.fs().Floppy(c.floppy)->root->files.Count(), filesBefore);
    }
  }
}

TEST(UtilitiesFormat, TheHardDiskIsFormattedOnlyWhenNamedByItsLabel) {
  {
    FormatLab t;
    fsys::SimDisk& hardDisk = *t.lab.fs().hardDisk;
    t.Type({"harddisk"});
    t.WatchProgress(10);
    t.Format({"C:"});
    EXPECT_EQ(t.recorder.rows,
              (std::vector<std::string>{"Current name of disk", "drive C: Enter : harddisk", "",
                                        "Formatting completed", "", "   20971520 bytes total",
                                        "   20971520 Byte available on this disk"}));
    EXPECT_EQ(t.lab.fs().guardRequest.kind, fsys::WriteKind::FormatHardDisk);
    EXPECT_TRUE(hardDisk.root->files.RingIsEmpty());
    EXPECT_TRUE(hardDisk.root->subdirs.RingIsEmpty());
    // 269 cylinders with 5 heads make 1345 steps of 10 ms, so the last one is head 4 on cylinder
    // 268.
    ASSERT_EQ(t.progress.size(), 269u * 5u);
    EXPECT_EQ(t.progress.back(), "   Head: 4  Cylinder: 268");
  }
  {
    FormatLab t;
    fsys::SimDisk& hardDisk = *t.lab.fs().hardDisk;
    const auto files = hardDisk.root->files.Count();
    // One wrong letter at the end of the name is enough to refuse, and /S must not copy anything
    // after that.
    t.Type({"HARDDISC"});
    t.Format({"C:", "/S"});
    EXPECT_EQ(t.recorder.rows, (std::vector<std::string>{"Current name of disk", "drive C: Enter : HARDDISC",
                                                         "Invalid name", "Error when formatting"}));
    EXPECT_EQ(hardDisk.root->files.Count(), files);
  }
}

TEST(UtilitiesFormat, ReportsArgumentErrorsInTheWordsOfDos) {
  struct Case {
    std::vector<std::string> words;
    std::string row;
  };
  // A drive and two switches are the most that is taken, so a fourth word fails. The first word
  // has to be the drive with its colon: a switch in that place is read as a bad drive.
  const Case cases[] = {
      {{}, "You must supply a drive letter"},
      {{"A:", "/V", "/S", "/V"}, "Invalid number of parameters"},
      {{"B:"}, "Invalid drive"},
      {{"A"}, "Invalid drive"},
      {{"/S"}, "Invalid drive"},
  };
  for (const auto& c : cases) {
    FormatLab t;
    t.Format(c.words);
    EXPECT_EQ(t.recorder.rows, (std::vector<std::string>{c.row})) << ::testing::PrintToString(c.words);
  }
}

// Any typed words (bytes 32 to 255) are answered in the words of DOS; none
// changes a disk that the words do not name.
TEST(UtilitiesBadInput, ArbitraryWordsNeverBreakTheUtilities) {
  // The fixed seed gives the same engine sequence on each run, so a failing round can be repeated.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> byte(32, 255);
  std::uniform_int_distribution<int> length(0, 255);
  for (int round = 0; round < 60; ++round) {
    FormatLab t;
    CommandArgs args;
    // The count runs through 1, 2, 3 and starts again, so each number of words gets 20 of the 60
    // rounds.
    args.count = 1 + round % 3;
    for (int k = 1; k <= args.count; ++k) {
      std::string word(static_cast<std::size_t>(length(random)), ' ');
      for (auto& c : word) c = static_cast<char>(byte(random));
      args.words[static_cast<std::size_t>(k)] = word;
    }
    // Pure noise would hardly ever form a valid switch. Every other round sets one, so that ATTRIB
    // gets past its switch check; the random words are drawn before this, which keeps the sequence
    // the same.
    if (round % 2 == 0) args.words[1] = "+R";
    behaviour::Attrib(t.lab.dos().pc(), args, false);
    behaviour::Sys(t.lab.dos().pc(), args, false);
    behaviour::Format(t.lab.dos().pc(), args, false);
    // The 11 files are those the preset puts in the root of the hard disk.
    EXPECT_EQ(t.lab.fs().hardDisk->root->files.Count(), 11u);
    EXPECT_FALSE(t.recorder.rows.empty());
    // A word may have up to 255 characters, but a recorded row must never be wider than the 40
    // columns of the screen.
    for (const auto& row : t.recorder.rows) EXPECT_LE(row.size(), 40u);
  }
}

}  // namespace
}  // namespace quorix::dos
