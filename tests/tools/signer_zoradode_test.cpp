// ZORADODE, the self-check signer: what it appends and removes, and the
// self-check that stops a changed program whatever virus changed it.
#include <gtest/gtest.h>

#include "tool_test_lab.h"

namespace quorix::tools::testing {
namespace {

// The alarm's second message breaks after "mod-" on the 40-column screen.
const Rows kSelfTestAlarm = {"ZORADODE self-test has been activated.",
                             "Invalid checksum! Program has been mod-", "ified!", "Program stopped.", ""};

TEST(SignerZoradode, EachComFileOfTheRootGetsARowAndASecondRunLeavesThemUntouched) {
  ToolLab t;
  EXPECT_EQ(t.Screen("ZORADODE C:\\*.COM"), (Rows{"ZORADODE  self-check signer", "CSC append to:",
                                                  "C:\\COMMAND.COM", "C:\\RECHNER.COM", "C:\\SONG.COM", ""}));
  EXPECT_EQ(t.Screen("ZORADODE C:\\*.COM"),
            (Rows{"ZORADODE  self-check signer", "CSC append to:", "C:\\COMMAND.COM (untouched)",
                  "C:\\RECHNER.COM (untouched)", "C:\\SONG.COM (untouched)", ""}));
}

TEST(SignerZoradode, ASelfCheckCostsAHundredBytesThatRemovingGivesBack) {
  ToolLab t;
  const auto song = t.File("\\", "SONG.COM");
  const std::int32_t size = song->TotalSize();
  const std::int32_t free = t.hardDisk().FreeBytes();
  t.Type("ZORADODE \\*.COM");
  EXPECT_EQ(song->TotalSize(), size + 100);
  EXPECT_EQ(t.hardDisk().FreeBytes(), free - 3 * 100);
  // DIR shows it too (signing stamps the file anew).
  EXPECT_EQ(t.Type("DIR \\SONG.COM").at(3).substr(0, 21), "SONG     COM    24027");
  EXPECT_EQ(t.Screen("ZORADODE \\*.COM /R"),
            (Rows{"ZORADODE  self-check signer", "CSC remove from:", "C:\\COMMAND.COM", "C:\\RECHNER.COM",
                  "C:\\SONG.COM", ""}));
  EXPECT_EQ(song->TotalSize(), size);
  EXPECT_EQ(t.hardDisk().FreeBytes(), free);
  EXPECT_TRUE(HasRow(t.Screen("ZORADODE \\SONG.COM /R"), "C:\\SONG.COM (untouched)"));
}

TEST(SignerZoradode, DataFilesAreNeverSigned) {
  ToolLab t;
  EXPECT_EQ(t.Screen("ZORADODE \\*.BAT"), (Rows{"ZORADODE  self-check signer", "CSC append to:", ""}));
  EXPECT_FALSE(t.File("\\", "AUTOEXEC.BAT")->selfChecked);
}

// The self-check reacts to every change: a catalogue virus, a resident
// stealth virus and the unknown virus alike. The virus has acted by then.
TEST(SignerZoradode, ASignedProgramThatIsInfectedLaterStopsItself) {
  struct Case {
    const char* what;
    VirusEntry virus;
  };
  const Case cases[] = {
      {"a program virus", TestVirus("Comvirus", {VF::ComInfector}, 500)},
      {"a stealth virus", TestVirus("Stealthy", {VF::Stealth, VF::Resident, VF::ComInfector}, 600)},
  };
  for (const auto& c : cases) {
    ToolLab t;
    t.Type("ZORADODE \\SONG.COM");
    t.Plant(c.virus, t.File("\\", "SONG.COM"));
    EXPECT_EQ(t.Type("SONG"), kSelfTestAlarm) << c.what;
    EXPECT_FALSE(t.Resident("SONG")) << c.what;
  }
  ToolLab t;
  t.Type("ZORADODE \\SONG.COM");
  t.PlantUserVirus();
  EXPECT_EQ(t.Type("SONG"), kSelfTestAlarm) << "UVO";
}

TEST(SignerZoradode, AnExactRecoveryQuietensTheSelfCheck) {
  ToolLab t;
  t.Type("ZORADODE \\SONG.COM");
  t.PlantComVirus();
  EXPECT_TRUE(t.File("\\", "SONG.COM")->SelfCheckFires());
  t.Type("RODIZADA \\SONG.COM");
  EXPECT_FALSE(t.File("\\", "SONG.COM")->Infected());
  EXPECT_NE(t.Type("SONG"), kSelfTestAlarm);
}

TEST(SignerZoradode, AProgramSignedWhileInfectedAlarmsOnlyOnceItIsCured) {
  ToolLab t;
  t.PlantComVirus();
  t.Type("ZORADODE \\SONG.COM");
  EXPECT_FALSE(t.File("\\", "SONG.COM")->SelfCheckFires());
  t.Type("RODIZADA \\SONG.COM");
  EXPECT_EQ(t.Type("SONG"), kSelfTestAlarm);
}

TEST(SignerZoradode, TheLastHundredBytesSignOneFileAndTheNextFindsNoSpace) {
  ToolLab t;
  t.Insert(3);
  fsys::SimDisk& floppy = *t.fs().Floppy(3);
  // Leave exactly 100 bytes: a file of the test's own takes the rest.
  t.AddFile(*floppy.root, "FILL.DAT", floppy.FreeBytes() - 100, nullptr);
  ASSERT_EQ(floppy.FreeBytes(), 100);
  EXPECT_EQ(t.Screen("ZORADODE A:"), (Rows{"ZORADODE  self-check signer", "CSC append to:", "A:\\SPIEL.EXE",
                                           "A:\\UHR.EXE", "Insufficient disk space", ""}));
  EXPECT_EQ(floppy.FreeBytes(), 0);
}

TEST(SignerZoradode, AWriteProtectedFloppyIsLeftAloneAndTheNextDriveIsSigned) {
  ToolLab t;
  t.Insert(4);
  // A:C:\*.COM makes A:\*.COM and C:\*.COM.
  EXPECT_EQ(t.Screen("ZORADODE A:C:\\*.COM"),
            (Rows{"ZORADODE  self-check signer", "This disk is write protected",
                  "CSC append to:", "C:\\COMMAND.COM", "C:\\RECHNER.COM", "C:\\SONG.COM", ""}));
  fsys::ForEachFile(*t.fs().Floppy(4)->root,
                    [](const fsys::SimFile& file) { EXPECT_FALSE(file.selfChecked); });
}

}  // namespace
}  // namespace quorix::tools::testing
