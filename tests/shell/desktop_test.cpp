/*
 * Plays scripted mouse and keyboard input into a started program and checks what the desktop makes
 * of it: where floppies and the virus picture come to rest, which boxes and lists open and which
 * palette values show. A stage passed to Run gives its input and calls AtPrompt, and the stage
 * after it looks at the result. Looks are copied into locals and judged once Run has returned,
 * together with the boxes and lists gathered in run.sink. The pixel tests do without the fixture
 * and sample a copy of the screen taken at the first prompt.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fsys/file_system.h"
#include "gui/labelled_sprite.h"
#include "gui/selection_list.h"
#include "shell/desktop.h"
#include "shell/layout.h"
#include "shell/virus_desk.h"
#include "started_lab.h"

namespace quorix {
namespace {

using platform::key::kEnter;
using platform::key::kEsc;
using Box = std::vector<std::string>;

// What a stage sees of the desktop.
struct Seen {
  // Nothing inserted reads as 0, so -1 marks a look that never took place.
  int inserted = -1;
  gui::Point icon{};
  bool inDriveA = false;
  bool writeProtected = false;
  std::array<std::uint8_t, 16> palette{};
};

// Fixture that hands a stage the desktop, the disks and ready-made drags; each test gets a fresh
// program, so no insertion or protection carries over to the next.
class DesktopTest : public ::testing::Test {
 protected:
  // The arguments reach the program before the test body starts, so a test that needs others must
  // derive a fixture that passes them, as ThreeInchDesktopTest does.
  explicit DesktopTest(std::vector<std::string> arguments = {}) : run(std::move(arguments)) {}

  shell::Desktop& desktop() { return run.t.shell.desktop(); }
  // The pointer is not checked, so number must name a floppy that exists; the tests use 1 to 5.
  fsys::SimDisk& Disk(int number) { return *run.t.lab.fs().Floppy(number); }
  Seen Look(int number) {
    const gui::LabelledSprite* icon = desktop().Floppy(number);
    // InsertedFloppy is the desktop's own record, while inDriveA compares the disk in drive A: by
    // address; taking both shows whether the two stay in step.
    return Seen{desktop().InsertedFloppy(),
                {icon->X(), icon->Y()},
                run.t.lab.fs().drives.DiskIn('A') == &Disk(number),
                Disk(number).WriteProtected(),
                run.t.lab.screen.palette};
  }
  // The first virus of the catalogue that is what is asked for.
  const virus::VirusEntry& FindVirus(bool programVirus, bool bootVirus) {
    // Both flags must match, so FindVirus(true, false) passes over a virus that infects programs
    // and boot sectors alike.
    for (const auto& entry : run.t.shell.viruses().Catalogue()->Entries()) {
      if (entry.IsProgramVirus() == programVirus && entry.IsBootVirus() == bootVirus) return entry;
    }
    // A reference has to be returned, so a catalogue without such an entry is reported by
    // throwing, which fails the test.
    throw std::logic_error("no such virus in the list");
  }
  // A failed ASSERT leaves only this helper; the stage that called it goes on with its input.
  void Choose(const virus::VirusEntry& entry) { ASSERT_TRUE(run.t.shell.viruses().ChooseVirus(entry.name)); }
  // Both ends are home positions, so this works only while the virus picture and the floppy are at
  // home, not with an inserted floppy.
  void DropVirusOn(int number) {
    const gui::Point home = shell::layout::FloppyHome(number);
    run.Drag(shell::layout::kVirusHome.x, shell::layout::kVirusHome.y, home.x, home.y);
  }

  testing::StartedLab run;
};

TEST_F(DesktopTest, AFloppyDraggedOntoTheCaseGoesIntoDriveAAndOutWhenDraggedAway) {
  Seen inserted, refused, ejected, again;
  run.Run({[&] {
             run.Drag(589, 120, 500, 150);  // floppy 3 onto the case
             run.AtPrompt();
           },
           [&] {
             inserted = Look(3);
             run.Drag(589, 80, 450, 130);  // floppy 2 onto the case as well
             run.Key(kEnter);              // closes the message
             run.AtPrompt();
           },
           [&] {
             refused = Look(2);
             run.Drag(510, 142, 450, 250);  // the inserted floppy onto the bare desktop
             run.AtPrompt();
           },
           [&] {
             ejected = Look(3);
             run.Drag(589, 120, 540, 110);
             run.AtPrompt();
           },
           [&] { again = Look(3); }});
  EXPECT_EQ(inserted.inserted, 3);
  EXPECT_TRUE(inserted.inDriveA);
  // The drop was at (500, 150), yet the icon rests at (510, 142): the drive sets the place, not
  // the mouse.
  EXPECT_EQ(inserted.icon.x, 510);
  EXPECT_EQ(inserted.icon.y, 142);

  EXPECT_EQ(refused.inserted, 3);
  EXPECT_FALSE(refused.inDriveA);
  EXPECT_EQ(refused.icon.x, 589);
  EXPECT_EQ(refused.icon.y, 80);
  ASSERT_EQ(run.sink.boxes.size(), 1u);
  EXPECT_EQ(run.sink.boxes[0], (Box{"", "Please remove the inserted disk first", ""}));

  EXPECT_EQ(ejected.inserted, 0);
  EXPECT_FALSE(ejected.inDriveA);
  EXPECT_EQ(ejected.icon.y, 120);

  EXPECT_EQ(again.inserted, 3);
  EXPECT_TRUE(again.inDriveA);
}

TEST_F(DesktopTest, TheCornerOfAFloppySwitchesItsProtectionWithoutMovingIt) {
  Seen before, home, inserted;
  run.Run({[&] {
             before = Look(2);
             run.Click(607, 66);  // floppy 2's corner (604, 64)-(609, 69)
             run.AtPrompt();
           },
           [&] {
             home = Look(2);
             run.Drag(589, 80, 500, 150);
             // The corner moves with the icon: at home it lies 15 to 20 right of and 16 to 11
             // above (589, 80), which for (510, 142) gives (525, 126)-(530, 131).
             run.Click(527, 128);  // the corner of the inserted floppy
             run.AtPrompt();
           },
           [&] { inserted = Look(2); }});
  EXPECT_FALSE(before.writeProtected);
  EXPECT_TRUE(home.writeProtected);
  EXPECT_EQ(home.icon.x, 589);
  EXPECT_EQ(home.inserted, 0);
  EXPECT_FALSE(inserted.writeProtected);
  EXPECT_EQ(inserted.inserted, 2);
  EXPECT_TRUE(inserted.inDriveA);
}

TEST_F(DesktopTest, TheNotchShowsTheBodyWhenProtectedAndTheHoleOtherwise) {
  Seen start, inserted;
  run.Run({[&] {
             start = Look(1);
             run.Drag(589, 120, 500, 150);
             run.AtPrompt();
           },
           [&] { inserted = Look(3); }});
  // Floppies 1 and 4 start protected: their notch entries (9, 12) show the
  // grey body; the others the desktop blue.
  const std::uint8_t startNotches[] = {7, 1, 1, 7, 1};
  // Entries 4 to 8 are the bodies and 9 to 13 the notches of floppies 1 to 5, so floppy 4 (i = 3)
  // uses 7 and 12.
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(start.palette[4 + i], 7) << "body of floppy " << i + 1;
    EXPECT_EQ(start.palette[9 + i], startNotches[i]) << "notch of floppy " << i + 1;
  }
  EXPECT_EQ(inserted.palette[11], 0);  // the inserted floppy's hole is black
}

class ThreeInchDesktopTest : public DesktopTest {
 protected:
  ThreeInchDesktopTest() : DesktopTest({"/3"}) {}
};

// Reads the same entries as the notches, with the opposite sense: 1 for the protected floppies 1
// and 4, 7 for the others.
TEST_F(ThreeInchDesktopTest, AProtectedFloppyShowsItsWindowOpen) {
  Seen start;
  run.Run({[&] { start = Look(1); }});
  const std::uint8_t startWindows[] = {1, 7, 7, 1, 7};
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_EQ(start.palette[9 + i], startWindows[i]) << "window of floppy " << i + 1;
}

TEST_F(DesktopTest, TheVirusPictureWantsAVirusFirst) {
  gui::Point after{};
  run.Run({[&] {
             run.Drag(489, 40, 589, 200);
             run.Key(kEnter);
             run.AtPrompt();
           },
           [&] {
             after = {desktop().VirusPicture()->X(), desktop().VirusPicture()->Y()};
           }});
  ASSERT_EQ(run.sink.boxes.size(), 1u);
  EXPECT_EQ(run.sink.boxes[0], (Box{"Please select ", "a virus first", "using the menu"}));
  EXPECT_EQ(after.x, 489);
  EXPECT_EQ(after.y, 40);
}

TEST_F(DesktopTest, AVirusIsNotDroppedOnAProtectedFloppy) {
  gui::Point after{};
  run.Run({[&] {
             Choose(FindVirus(true, false));
             DropVirusOn(1);
             run.Key(kEnter);
             run.AtPrompt();
           },
           [&] {
             after = {desktop().VirusPicture()->X(), desktop().VirusPicture()->Y()};
           }});
  ASSERT_EQ(run.sink.boxes.size(), 1u);
  EXPECT_EQ(run.sink.boxes[0],
            (Box{"This disk is write protected", "Please remove the write protection first",
                 "(Click into upper right corner of disk)"}));
  // The refusal comes before the choice of a target: no list opened.
  EXPECT_TRUE(run.sink.lists.empty());
  EXPECT_EQ(after.x, 489);
  EXPECT_EQ(after.y, 40);
}

TEST_F(DesktopTest, AnEmptyFloppyTakesOnlyABootVirus) {
  run.Run({[&] {
             Choose(FindVirus(false, true));
             DropVirusOn(5);
             run.Key(kEnter);
             run.AtPrompt();
           },
           [&] {
             Choose(FindVirus(true, false));
             // This second drag finds the picture only if the first drop sent it home again.
             DropVirusOn(5);
             run.Key(kEnter);
             run.AtPrompt();
           }});
  ASSERT_EQ(run.sink.boxes.size(), 2u);
  EXPECT_EQ(run.sink.boxes[0], (Box{"", "Boot sector infected", ""}));
  EXPECT_EQ(run.sink.boxes[1], (Box{"", "no infectable files found", ""}));
}

TEST_F(DesktopTest, AProgramVirusListsTheFloppysProgramsWhereTheFloppyIs) {
  run.Run({[&] {
             Choose(FindVirus(true, false));
             DropVirusOn(3);
             run.Key(kEsc);
             run.AtPrompt();
           },
           [&] {
             Choose(FindVirus(true, true));
             DropVirusOn(2);
             run.Key(kEsc);
             run.AtPrompt();
           }});
  ASSERT_EQ(run.sink.lists.size(), 2u);
  const std::vector<std::string> programs{"SPIEL.EXE", "UHR.EXE",     "RECHNER.COM",
                                          "SONG.COM",  "COUNTER.EXE", "SELFCHK.EXE"};
  std::vector<std::string> shown(run.sink.lists[0].begin(), run.sink.lists[0].begin() + 6);
  EXPECT_EQ(shown, programs);
  // An empty seventh entry ends the list, so the six names are all there is.
  EXPECT_EQ(run.sink.lists[0][6], "");
  // A virus that also infects boot sectors offers the boot sector first;
  // the system files (.SYS) are no programs.
  EXPECT_EQ(run.sink.lists[1][0], "Boot sector");
  EXPECT_EQ(run.sink.lists[1][1], "COMMAND.COM");
  EXPECT_EQ(run.sink.lists[1][2], "");
  // The list hangs below the floppy, pushed inside the screen.
  EXPECT_EQ(run.t.shell.selectionList().Rect().x1, 458);
  // The list was last opened for floppy 2, whose home is at y 80, so it starts 20 pixels below.
  EXPECT_EQ(run.t.shell.selectionList().Rect().y1, 100);
}

TEST_F(DesktopTest, TheTargetListWalksIntoDirectoriesAndNeverAboveWhereItStarted) {
  run.Run({[&] {
    auto& fs = run.t.lab.fs();
    auto games = std::make_shared<fsys::SimDir>("GAMES", fsys::SimDateTime{}, 0, nullptr, nullptr);
    ASSERT_TRUE(fs.MakeDir(games, *Disk(5).root));
    // The list offers this file although its behaviour is NotAProgram, so the behaviour does not
    // decide what is listed.
    auto program =
        std::make_shared<fsys::SimFile>(fsys::FileName83::Make("TETRIS", "COM"), 1000, fsys::SimDateTime{}, 0,
                                        fsys::ProgramBehaviour::NotAProgram);
    ASSERT_TRUE(fs.AddFile(program, *games));
    Choose(FindVirus(true, false));
    DropVirusOn(5);
    run.Key(kEnter);  // into GAMES
    run.Key(kEnter);  // ".." back up
    run.Key(kEnter);  // into GAMES again
    // A new list starts on its first entry, which in GAMES is ".."; without this step Enter would
    // go back up.
    run.t.platform.PushExtendedKey(platform::key::kScanDown);
    run.Key(kEnter);  // TETRIS.COM
    run.AtPrompt();
  }});
  // The drop opens one list and the three moves between directories one each; choosing the file
  // opens none.
  ASSERT_EQ(run.sink.lists.size(), 4u);
  const std::vector<std::string> root{"GAMES          (DIR)"};
  const std::vector<std::string> games{"..             (DIR)", "TETRIS.COM"};
  for (std::size_t i = 0; i < 4; ++i) {
    // The root's list has no "..", which is what keeps the user from climbing above the start.
    const auto& expected = i % 2 == 0 ? root : games;
    EXPECT_EQ(
        std::vector<std::string>(run.sink.lists[i].begin(), run.sink.lists[i].begin() + std::ssize(expected)),
        expected)
        << i;
    EXPECT_EQ(run.sink.lists[i][expected.size()], "") << i;
  }
  EXPECT_TRUE(run.sink.boxes.empty());
}

}  // namespace
}  // namespace quorix

namespace quorix {
namespace {

// The screen at the first prompt, as the user sees it: palette register
// values at known pixels.
struct ShownPixel {
  int x, y;
  std::uint8_t ega;
  const char* what;
};

// A pixel holds an index into the palette, not a colour; floppy 1's notch, drawn with entry 9,
// gives 7 while protected.
std::uint8_t Shown(const platform::Framebuffer& screen, int x, int y) {
  return screen.palette[screen.Pixel(x, y)];
}

void ExpectShown(std::vector<std::string> arguments, std::initializer_list<ShownPixel> pixels) {
  testing::StartedLab run(std::move(arguments));
  platform::Framebuffer screen;
  // Copied at the prompt, so nothing drawn later counts.
  run.Run({[&] { screen = run.t.lab.screen; }});
  for (const ShownPixel& p : pixels) EXPECT_EQ(Shown(screen, p.x, p.y), p.ega) << p.what;
}

constexpr std::uint8_t kBlue = 1, kBlack = 0, kGrey = 7, kDarkBlue = 8;

TEST(DesktopPixels, TheFivePointTwentyFiveInchLook) {
  ExpectShown({}, {
                      {607, 27, kGrey, "floppy 1 is protected: its notch is covered"},
                      {607, 67, kBlue, "floppy 2's notch shows the desktop"},
                      {589, 40, kBlue, "the hub of floppy 1 shows the desktop"},
                      {589, 131, kDarkBlue, "the read window of floppy 3"},
                      {585, 129, kGrey, "floppy 3's body beside its read window"},
                      {569, 120, kBlack, "the outline of floppy 3"},
                      {409, 121, kDarkBlue, "the light of drive C: is off"},
                      {479, 121, kDarkBlue, "the light of drive A: is off"},
                      {510, 127, kBlack, "the empty drive slot"},
                      {489, 40, 4, "the red middle of the virus picture"},
                      {300, 5, kGrey, "the menu bar"},
                  });
}

// Samples the corners of floppies 1 and 2 again, with grey and blue the other way round from the
// 5.25-inch look.
TEST(DesktopPixels, TheThreeAndAHalfInchLook) {
  ExpectShown({"/3"}, {
                          {605, 27, kBlue, "floppy 1 is protected: its window is open"},
                          {605, 67, kGrey, "floppy 2's window is closed"},
                          {589, 130, kDarkBlue, "the shutter of floppy 3"},
                          {585, 130, kGrey, "the slot in floppy 3's shutter"},
                      });
}

}  // namespace
}  // namespace quorix
