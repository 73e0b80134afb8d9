/*
 * Checks the text the Info window builds about disks, memory, viruses and their removal, and when
 * it builds it anew. A test changes the simulated machine, opens a topic or sends a Notice through
 * lab.notify(), and reads the result either as the rows on the screen or as the lines of the page
 * chain behind them. A Notice rebuilds the window only if it concerns the topic shown; a disk
 * keeps the page the user turned to, the other topics start again at page 1. The fixture's helpers
 * change disks silently, so a test sends the notice itself.
 */
#include "shell/info/info_window_contents.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dos/interpreter_test_lab.h"
#include "fsys/file_name.h"
#include "gui/paged_text_window.h"
#include "memory/memory.h"
#include "shell/info/clean_boot_disk.h"
#include "shell/info/disk_listing.h"
#include "shell/info/info_topic.h"
#include "shell/shell.h"
#include "shell/virus_desk.h"
#include "support/virus_lab.h"

namespace quorix {
namespace {

using virus::VirusFeature;

// The DOS test lab with the shell, whose Info window is under test.
struct ShellDosLab : testing::DosLab {
  // The shell works on the base's lab; as a member of the derived struct it is built after the lab
  // and destroyed before it.
  shell::Shell shell{lab};
};

class InfoWindowTest : public ::testing::Test {
 protected:
  shell::InfoWindowContents& info() { return t.shell.info(); }
  const gui::PagedTextWindow& window() { return t.shell.infoWindow(); }
  fsys::SimDisk& Floppy(int n) { return *t.fs().Floppy(n); }
  fsys::SimDir& RootOf(fsys::SimDisk& disk) { return *disk.root; }
  // An empty disk again, without telling anyone.
  void Wipe(fsys::SimDisk& disk) {
    std::string error;
    ASSERT_TRUE(disk.Format("", 0, error)) << error;
  }

  // Adds stem1.COM, stem2.COM and so on, 100 bytes each, without a notice; stem and number
  // together must fit the eight characters of a DOS name, as FILE20 does.
  void AddFiles(fsys::SimDir& dir, int count, std::string_view stem = "FILE") {
    for (int i = 1; i <= count; ++i) {
      ASSERT_TRUE(t.AddFile(dir, std::string(stem) + std::to_string(i) + ".COM", 100, nullptr));
    }
  }
  // The rows the window shows, trailing empty ones dropped.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (int row = 1; row <= window().Rows(); ++row) rows.push_back(window().RowText(row));
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
  }
  // Every line of the chain the window shows a page of, trailing empty ones dropped.
  std::vector<std::string> AllLines() {
    // Whichever page is shown, the walk first goes back to the start of the chain. A page whose
    // prev or next is itself is the end on that side, so no null pointer marks the ends. Blank
    // lines inside the text stay; only those at the very end go.
    std::vector<std::string> lines;
    const gui::TextPage* page = info().ShownPage();
    if (page == nullptr) return lines;
    while (page->prev != page) page = page->prev;
    for (;; page = page->next) {
      // The lines are taken before the test for the end, or the last page would be missing.
      lines.insert(lines.end(), page->lines.begin(), page->lines.end());
      if (page->next == page) break;
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
  }

  ShellDosLab t;
};

TEST_F(InfoWindowTest, ADiskPageHoldsElevenLinesAndNoEmptyLastPage) {
  struct Case {
    int files;
    int pages;
  } const cases[] = {
      {0, 1},   // five status lines and "This floppy is empty"
      {6, 1},   // exactly 11 lines
      {7, 2},   // 12
      {9, 2},   // 14
      {17, 2},  // exactly 22
      {18, 3},
  };
  for (const auto& c : cases) {
    // Starting from an empty floppy, n files give 5 + n lines: 17 files make 22 and fill two
    // pages, while the 23rd line of 18 files needs a third.
    Wipe(Floppy(5));
    AddFiles(RootOf(Floppy(5)), c.files);
    info().ShowDisk(5);
    EXPECT_EQ(info().PageCount(), c.pages) << c.files;
    EXPECT_EQ(window().Title(), "Disk no. 5");
    EXPECT_EQ(info().ShownNumber(), 1) << c.files;
  }
}

TEST_F(InfoWindowTest, TheStatusAndTheFileTreeOfADisk) {
  auto& disk = Floppy(5);
  AddFiles(RootOf(disk), 1, "TOP");
  auto sub = std::make_shared<fsys::SimDir>("GAMES", fsys::SimDateTime{}, 0, nullptr, nullptr);
  ASSERT_TRUE(t.fs().MakeDir(sub, RootOf(disk)));
  auto inner = std::make_shared<fsys::SimDir>("OLD", fsys::SimDateTime{}, 0, nullptr, nullptr);
  ASSERT_TRUE(t.fs().MakeDir(inner, *sub));
  AddFiles(*inner, 1, "DEEP");
  disk.InfectBoot();
  info().ShowDisk(5);
  // Each directory below the root brings a blank line and its full path, \GAMES too, although it
  // holds no file of its own.
  EXPECT_EQ(AllLines(),
            (std::vector<std::string>{"no write protection", "", "You cannot boot from that disk",
                                      "Boot sector infected", "", "TOP1.COM           100  ", "",
                                      "\\GAMES\\:", "", "\\GAMES\\OLD\\:", "DEEP1.COM          100  "}));

  info().ShowDisk(1);
  EXPECT_EQ(Rows()[0], "This disk is write protected");
  EXPECT_EQ(Rows()[2], "Booting possible");
  EXPECT_EQ(Rows()[3], "Boot sector not infected");
}

TEST_F(InfoWindowTest, AFileLineMarksReadOnlyInfectedAndHiddenAndIsCutAt37) {
  auto file = t.AddFile(RootOf(Floppy(5)), "LONGNAME.EXE", 123456, nullptr);
  ASSERT_TRUE(file);
  // Name and size take 22 columns with the size set to the right; two more hold a blank and the R,
  // or a second blank.
  EXPECT_EQ(shell::FileTreeLine(*file), "LONGNAME.EXE    123456  ");
  file->readOnly = true;
  Floppy(5).InfectFile(*file, 0);
  file->hidden = true;
  EXPECT_EQ(shell::FileTreeLine(*file), "LONGNAME.EXE    123456 R (infected) (hidden)");
  info().ShowDisk(5);
  // 24 columns of name, size and R and 11 of " (infected)" make 35, so 37 leaves just " (" of the
  // last mark.
  EXPECT_EQ(AllLines().back(), "LONGNAME.EXE    123456 R (infected) (");
  // The window's 37 columns show 36 of it.
  EXPECT_EQ(Rows().back(), "LONGNAME.EXE    123456 R (infected) ");
}

TEST_F(InfoWindowTest, TheMemoryListKeepsAnEmptyPageAfterExactlyElevenNames) {
  struct Case {
    int names;
    int pages;
  } const cases[] = {{0, 1}, {10, 1}, {11, 2}, {12, 2}, {22, 3}};
  // Pages are names / 11 + 1 in whole numbers, so 11 names already open a second, empty page: 11 /
  // 11 + 1 = 2, and 22 / 11 + 1 = 3. A disk text of exactly 11 lines stays at one page.
  for (const auto& c : cases) {
    // Residents of the round before would otherwise be counted in.
    t.lab.memory().ResetMemory();
    for (int i = 1; i <= c.names; ++i)
      t.lab.memory().LoadResident("PROG" + std::to_string(i), memory::Residence::Tsr);
    info().ShowMemory();
    EXPECT_EQ(info().PageCount(), c.pages) << c.names;
    EXPECT_EQ(window().Title(), "Main Memory");
  }
  t.lab.memory().ResetMemory();
  info().ShowMemory();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"The memory is empty"}));
}

TEST_F(InfoWindowTest, ANoticeRebuildsOnlyTheTopicShown) {
  info().ShowDisk(5);
  AddFiles(RootOf(Floppy(5)), 1);  // no notice yet
  // These rows are already out of date: FILE1.COM is on the disk but not in them, so a rebuild
  // would show up as a difference.
  const auto before = Rows();
  t.lab.notify().Changed(Notice::Disk(Floppy(2)));
  EXPECT_EQ(Rows(), before);
  t.lab.notify().Changed(Notice::Disk(t.hardDisk()));
  EXPECT_EQ(Rows(), before);
  t.lab.notify().Changed(Notice::MainMemory());
  t.lab.notify().Changed(Notice::Infection());
  t.lab.notify().Changed(Notice::ChosenVirus());
  EXPECT_EQ(Rows(), before);
  t.lab.notify().Changed(Notice::Disk(Floppy(5)));
  EXPECT_EQ(Rows().back(), "FILE1.COM          100  ");

  // The notice names the disk itself, in drive A: or not.
  AddFiles(RootOf(Floppy(5)), 1, "NEXT");
  t.Insert(5);
  t.lab.notify().Changed(Notice::Disk(Floppy(5)));
  EXPECT_EQ(Rows().back(), "NEXT1.COM          100  ");
  // The title is only drawn: what it says decides nothing.
  t.shell.infoWindow().SetTitle("Main Memory");
  // LoadResident sends the memory notice itself. If the title decided, the window would now list
  // memory instead of the disk.
  t.lab.memory().LoadResident("LATER", memory::Residence::Tsr);
  EXPECT_EQ(Rows().back(), "NEXT1.COM          100  ");
}

TEST_F(InfoWindowTest, AClosedWindowFollowsNothing) {
  info().ShowMemory();
  ASSERT_TRUE(window().Visible());
  t.shell.infoWindow().Hide();
  // Window and contents are told one by one here; the close box does both through ServeButtons.
  info().Closed();
  EXPECT_EQ(info().ShownPage(), nullptr);
  t.lab.memory().LoadResident("LATER", memory::Residence::Tsr);
  EXPECT_EQ(info().ShownPage(), nullptr);
}

TEST_F(InfoWindowTest, ACopyKeepsThePageTheUserTurnedTo) {
  info().ShowDisk(0);
  const int pages = info().PageCount();
  // At least four, so page 3 is not the last and being there afterwards cannot come from a stop at
  // the end.
  ASSERT_GE(pages, 4);
  info().TurnPage(+1);
  info().TurnPage(+1);
  ASSERT_EQ(info().ShownNumber(), 3);
  t.Type("COPY SONG.COM \\TEMP");  // COPY refreshes "Hard disk"
  EXPECT_EQ(info().ShownNumber(), 3);
  EXPECT_EQ(window().Title(), "Hard disk");
  // The copied file in the text proves that it was rebuilt and page 3 was not just left alone.
  EXPECT_EQ(AllLines().back(), "SONG.COM         23927  ");
}

TEST_F(InfoWindowTest, TheLastPageShownWhenTheListBecameShorter) {
  AddFiles(RootOf(Floppy(5)), 20);
  info().ShowDisk(5);
  ASSERT_EQ(info().PageCount(), 3);
  info().TurnPage(+1);
  info().TurnPage(+1);
  info().TurnPage(+1);  // the last page stays
  ASSERT_EQ(info().ShownNumber(), 3);
  // From 20 files to 8 the text shrinks from 25 lines to 13, so page 3 is gone and the last one,
  // 2, takes its place.
  Wipe(Floppy(5));
  AddFiles(RootOf(Floppy(5)), 8);
  t.lab.notify().Changed(Notice::Disk(Floppy(5)));
  EXPECT_EQ(info().PageCount(), 2);
  EXPECT_EQ(info().ShownNumber(), 2);
  info().TurnPage(-1);
  info().TurnPage(-1);
  EXPECT_EQ(info().ShownNumber(), 1);
}

TEST_F(InfoWindowTest, WithoutAVirusTheVirusItemShowsWhatFeaturesMean) {
  info().ShowVirus();
  EXPECT_EQ(window().Title(), "Viruses");
  ASSERT_FALSE(Rows().empty());
  EXPECT_EQ(Rows()[0], "WHAT VIRUS FEATURES MEAN");

  const auto& chosen =
      testing::UseVirus(t.lab, testing::TestVirus("Tester", {VirusFeature::ComInfector}, 99));
  // The topic shown is the virus even with none chosen, so this notice replaces the general text
  // by the virus's own.
  t.lab.notify().Changed(Notice::ChosenVirus());
  EXPECT_EQ(window().Title(), "Virus: " + chosen.name);
  EXPECT_EQ(Rows()[1], "- The virus infects *.COM files.");
}

class RemovalAdviceTest : public InfoWindowTest {
 protected:
  // Tests that infect the file dereference the result without a check, so the disk has to hold a
  // COMMAND.COM in its root.
  std::shared_ptr<fsys::SimFile> CommandCom(fsys::SimDisk& disk) {
    return t.fs().FindFile(fsys::FileName83::Make("COMMAND", "COM"), RootOf(disk));
  }
};

TEST_F(RemovalAdviceTest, WithoutAnInfectionTheGeneralAdviceShows) {
  info().ShowRemovalAdvice();
  EXPECT_EQ(window().Title(), "remove virus");
  ASSERT_FALSE(Rows().empty());
  EXPECT_EQ(Rows()[0], "HOW TO PROTECT A PC");
}

TEST_F(RemovalAdviceTest, AResidentVirusWithFloppyTwoTheOnlyCleanSystemDisk) {
  const auto& virus = testing::UseVirus(
      t.lab, testing::TestVirus("Resi", {VirusFeature::Resident, VirusFeature::ComInfector}, 500));
  // The hard disk goes first when a clean boot disk is sought, so it is infected here, and floppy
  // 1 below, to leave floppy 2.
  t.lab.virus().PlantVirus(virus, t.hardDisk(), CommandCom(t.hardDisk()).get());
  t.lab.virus().GoResident();
  Floppy(1).InfectFile(*CommandCom(Floppy(1)), 0);  // floppy 1 is write protected: infected beforehand
  t.Insert(1);
  ASSERT_EQ(shell::FindCleanBootDisk(t.fs(), false), 2);

  info().ShowRemovalAdvice();
  EXPECT_EQ(AllLines(), (std::vector<std::string>{
                            "The virus is resident in the", "computer's memory. For removal",
                            "you need to perform a cold boot", "(switch off, wait, switch on).",
                            "To proceed, you should best in-", "sert a write-protected clean",
                            "floppy into the external drive", "- First remove the floppy disk",
                            "  from drive A:", "- Insert disk  2", "  in drive A:", "- Perform a cold boot",
                            "- Delete infected files", "  (only if not sensible", "   try RODIZADA)"}));
  // 15 lines at 11 to a page: seven about memory, two to remove the inserted floppy, two to insert
  // disk 2, four for the boot and the deleting.
  EXPECT_EQ(info().PageCount(), 2);

  // With floppy 2 inserted only the cold boot and the deleting are left.
  t.Eject();
  t.Insert(2);
  // Rebuilds the advice for the new disk in drive A:; seven lines about memory and four for the
  // boot and the deleting now make 11, a single page.
  t.lab.notify().Changed(Notice::Infection());
  EXPECT_EQ(info().ShownNumber(), 1);
  const auto lines = AllLines();
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[7], "- Perform a cold boot");
  EXPECT_EQ(lines[8], "- Delete infected files");
}

TEST_F(RemovalAdviceTest, TheAdviceByKindOfVirus) {
  struct Case {
    std::string why;
    std::initializer_list<VirusFeature> features;
    bool resident;
    std::vector<std::string> tail;  // the advice after the seven lines about memory, if any
  } const cases[] = {
      {"a file virus not in memory",
       {VirusFeature::ComInfector},
       false,
       {"- Delete infected files", "  (only if not sensible", "   try RODIZADA)"}},
      {"a boot virus not in memory",
       {VirusFeature::FloppyBootInfector},
       false,
       {"- Format all infected disks", "  (only if not sensible", "   try RODIZADA)"}},
      {"a resident boot virus, floppy 1 clean and nothing inserted",
       {VirusFeature::FloppyBootInfector, VirusFeature::Resident},
       true,
       {"- Insert disk  1", "  in drive A:", "- Perform a cold boot", "- Format all infected disks",
        "  (only if not sensible", "   try RODIZADA)"}},
  };
  for (const auto& c : cases) {
    // A lab for each case, since infections and residents would carry over; AllLines reads the
    // fixture's lab, so the chain is walked here by hand.
    ShellDosLab lab;
    const auto& virus = testing::UseVirus(lab.lab, testing::TestVirus("Kind", c.features, 100));
    auto file = lab.fs().FindFile(fsys::FileName83::Make("SONG", "COM"), *lab.hardDisk().root);
    lab.lab.virus().PlantVirus(virus, lab.hardDisk(), file.get());
    if (c.resident) lab.lab.virus().GoResident();
    auto& contents = lab.shell.info();
    contents.ShowRemovalAdvice();
    std::vector<std::string> lines;
    // Starts at the shown page without going back, which is enough because a topic just opened
    // shows page 1.
    for (const gui::TextPage* page = contents.ShownPage();; page = page->next) {
      lines.insert(lines.end(), page->lines.begin(), page->lines.end());
      if (page->next == page) break;
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    const std::size_t skip = c.resident ? 7 : 0;
    ASSERT_GE(lines.size(), skip) << c.why;
    EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(skip), lines.end()),
              c.tail)
        << c.why;
  }
}

TEST_F(RemovalAdviceTest, NoCleanDiskLeft) {
  const auto& virus = testing::UseVirus(
      t.lab, testing::TestVirus("Resi", {VirusFeature::Resident, VirusFeature::ComInfector}, 500));
  t.lab.virus().PlantVirus(virus, t.hardDisk(), CommandCom(t.hardDisk()).get());
  t.lab.virus().GoResident();
  Floppy(1).InfectFile(*CommandCom(Floppy(1)), 0);
  Floppy(2).InfectFile(*CommandCom(Floppy(2)), 0);
  // With the hard disk and floppies 1 and 2 infected, no disk qualifies and the result is empty.
  ASSERT_FALSE(shell::FindCleanBootDisk(t.fs(), false));
  info().ShowRemovalAdvice();
  const auto lines = AllLines();
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[7], "But you don't have any disk left");
  EXPECT_EQ(lines[8], "that you could use for a clean boot");
}

TEST(FindCleanBootDisk, TheHardDiskWinsUnlessOnlyFloppiesAreAsked) {
  ShellDosLab t;
  // 0 stands for the hard disk; true leaves it out, so floppy 1 is found next.
  EXPECT_EQ(shell::FindCleanBootDisk(t.fs(), false), 0);
  EXPECT_EQ(shell::FindCleanBootDisk(t.fs(), true), 1);
  fsys::SimDisk& floppy = *t.fs().Floppy(1);
  floppy.SetWriteProtection(fsys::WriteProtection::Off);
  floppy.InfectBoot();
  // The lowest number wins among the floppies: with 1 infected, 2 is the first clean one.
  EXPECT_EQ(shell::FindCleanBootDisk(t.fs(), true), 2);
  t.hardDisk().InfectBoot();
  EXPECT_EQ(shell::FindCleanBootDisk(t.fs(), false), 2);
  // Only the current directory counts: from \DOS the hard disk has no COMMAND.COM.
  t.hardDisk().CureBoot();
  t.hardDisk().SetCurrentDir(t.Dir("\\DOS"));
  EXPECT_EQ(shell::FindCleanBootDisk(t.fs(), false), 2);
}

TEST(InfoTopic, WhichNoticesConcernWhichTopic) {
  ShellDosLab t;
  const fsys::SimDisk* hard = &t.hardDisk();
  const fsys::SimDisk* five = t.fs().Floppy(5);
  using shell::InfoTopic;
  // Each topic heeds one kind of notice, and a disk topic also wants the same disk object; None
  // heeds nothing. NoticeConcerns decides from these two values, so no window is opened.
  struct Case {
    shell::ShownTopic shown;
    Notice notice;
    bool concerns;
  } const cases[] = {
      {{InfoTopic::MainMemory, nullptr}, Notice::MainMemory(), true},
      {{InfoTopic::MainMemory, nullptr}, Notice::Disk(*hard), false},
      {{InfoTopic::RemovalAdvice, nullptr}, Notice::Infection(), true},
      {{InfoTopic::RemovalAdvice, nullptr}, Notice::MainMemory(), false},
      {{InfoTopic::Virus, nullptr}, Notice::ChosenVirus(), true},
      {{InfoTopic::Virus, nullptr}, Notice::Infection(), false},
      {{InfoTopic::Disk, hard}, Notice::Disk(*hard), true},
      {{InfoTopic::Disk, hard}, Notice::Disk(*five), false},
      {{InfoTopic::Disk, five}, Notice::Disk(*five), true},
      {{InfoTopic::Disk, five}, Notice::Infection(), false},
      {{InfoTopic::None, nullptr}, Notice::Disk(*five), false},
      {{InfoTopic::None, nullptr}, Notice::MainMemory(), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shell::NoticeConcerns(c.shown, c.notice), c.concerns)
        << static_cast<int>(c.shown.topic) << " / " << static_cast<int>(c.notice.change);
  }
}

// Only a disk's file tree keeps the page the user turned to; the other topics
// start again where their heading is.
TEST(InfoTopic, ARebuildShowsPageOneExceptOfADisk) {
  // show has to open a text of at least two pages, and change has to cause a rebuild that leaves
  // at least two.
  struct Case {
    const char* topic;
    std::function<void(ShellDosLab&)> show;
    std::function<void(ShellDosLab&)> change;
    bool keepsPage;
  } const cases[] = {
      {"Main Memory",
       [](ShellDosLab& t) {
         for (int i = 1; i <= 12; ++i)
           t.lab.memory().LoadResident("PROG" + std::to_string(i), memory::Residence::Tsr);
         t.shell.info().ShowMemory();
       },
       [](ShellDosLab& t) { t.lab.memory().LoadResident("ONE MORE", memory::Residence::Tsr); }, false},
      {"Virus",
       [](ShellDosLab& t) {
         const virus::VirusEntry* chosen = testing::ShippedVirus(t.lab, "4096");
         ASSERT_NE(chosen, nullptr);
         t.lab.catalogue().SetCurrentVirus(chosen);
         t.shell.info().ShowVirus();
       },
       // The same virus chosen again.
       [](ShellDosLab& t) { t.shell.viruses().ChooseVirus(t.lab.catalogue().CurrentVirus()->name); }, false},
      {"remove virus",
       [](ShellDosLab& t) {
         const auto& virus = testing::UseVirus(
             t.lab, testing::TestVirus("Resi", {VirusFeature::Resident, VirusFeature::ComInfector}, 500));
         auto command = t.fs().FindFile(fsys::FileName83::Make("COMMAND", "COM"), *t.hardDisk().root);
         t.lab.virus().PlantVirus(virus, t.hardDisk(), command.get());
         t.lab.virus().GoResident();
         t.Insert(1);  // the advice asks to remove it: two pages
         t.shell.info().ShowRemovalAdvice();
       },
       [](ShellDosLab& t) { t.lab.notify().Changed(Notice::Infection()); }, false},
      {"Hard disk", [](ShellDosLab& t) { t.shell.info().ShowDisk(0); },
       [](ShellDosLab& t) { t.Type("COPY SONG.COM \\TEMP"); }, true},
  };
  for (const auto& c : cases) {
    ShellDosLab t;
    c.show(t);
    auto& info = t.shell.info();
    ASSERT_GE(info.PageCount(), 2) << c.topic;
    // Taken on page 1, before turning, to prove later that the first page's text is back and not
    // just its number.
    const std::string heading = t.shell.infoWindow().RowText(1);
    info.TurnPage(+1);
    ASSERT_EQ(info.ShownNumber(), 2) << c.topic;
    c.change(t);
    // With a single page left, number 1 would show that there is no second page, not that the
    // rebuild starts over.
    ASSERT_GE(info.PageCount(), 2) << c.topic;
    EXPECT_EQ(info.ShownNumber(), c.keepsPage ? 2 : 1) << c.topic;
    if (!c.keepsPage) {
      EXPECT_EQ(t.shell.infoWindow().RowText(1), heading) << c.topic;
    }
  }
}

}  // namespace
}  // namespace quorix
