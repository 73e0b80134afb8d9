// Laboratories that come from outside the menu: a file dropped on the page,
// a file named on the command line, and a refused one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "fsys/file_system.h"
#include "lab/lab_file/lab_writer.h"
#include "platform/laboratory_folder.h"
#include "shell/laboratory_commands.h"
#include "shell/program.h"
#include "shell/started_lab.h"
#include "support/shell_test_lab.h"

namespace quorix {
namespace {

// A laboratory unlike the one a start leaves: floppy 3 in drive A:, Trace
// Mode off, the floppies drawn as 3.5-inch disks, a line on the console.
std::string PreparedLaboratory() {
  testing::ShellTestLab other;
  // A failed load comes back as a value that tests true, so false here means the catalogue is in
  // place before the laboratory is changed and written.
  EXPECT_FALSE(other.lab.LoadCatalogue());
  other.lab.fs().drives.InsertDisk('A', other.lab.fs().Floppy(3));
  other.lab.trace.SetTraceMode(false);
  // The first line on a fresh console lands in row 1, where ExpectPrepared looks for it.
  other.lab.console().WriteLine("Prepared for class");
  return labfile::WriteLaboratory(other.lab, labfile::ShellSettings{.threeInchDisks = true});
}

// Writes the running laboratory with the settings of its session, so two calls can be compared as
// text: whatever the writer covers must be equal, without a check for each part.
std::string Saved(testing::ShellTestLab& t) {
  return labfile::WriteLaboratory(t.lab, shell::SessionSettings(t.shell.session));
}

// The counterpart of PreparedLaboratory: each change made there is looked for here. The floppy is
// checked twice, in the simulated drive and on the desktop, because opening a laboratory has to
// bring both to the same disk.
void ExpectPrepared(testing::ShellTestLab& t) {
  EXPECT_EQ(t.lab.fs().drives.DiskIn('A'), t.lab.fs().Floppy(3));
  EXPECT_EQ(t.shell.desktop().InsertedFloppy(), 3);
  EXPECT_FALSE(t.lab.trace.TraceMode());
  EXPECT_TRUE(t.shell.session.threeInchDisks);
  EXPECT_EQ(t.lab.console().RowText(1), "Prepared for class");
}

TEST(LaboratoryCommands, ALaboratoryDroppedWhileThePromptWaitsIsOpened) {
  const std::string prepared = PreparedLaboratory();
  testing::StartedLab run;
  run.Run({[&] {
             run.t.platform.OfferLaboratory({"dropped", prepared});
           },
           [&] {
             ExpectPrepared(run.t);
             // The offer must be used up, or the same laboratory could be opened again at a later
             // wait.
             EXPECT_FALSE(run.t.platform.LaboratoryOffered());
             run.AtPrompt();
           }});
  EXPECT_TRUE(run.sink.boxes.empty());
}

TEST(LaboratoryCommands, ARefusedLaboratoryIsToldAndChangesNothing) {
  std::string broken = PreparedLaboratory();
  // Both texts are 15 characters long, so only the one digit changes and the line keeps its place
  // in the file. If the writer no longer wrote this text, find would give npos and replace would
  // throw.
  broken.replace(broken.find("engine growth=0"), 15, "engine growth=X");
  testing::StartedLab run;
  std::string before;
  run.Run({[&] {
             // Taken before the offer in the same step, so the comparison after the box is closed
             // covers the whole refused attempt.
             before = Saved(run.t);
             run.t.platform.OfferLaboratory({"broken", broken});
           },
           [&] { run.Key(platform::key::kEnter); },  // closes the box
           [&] {
             EXPECT_EQ(Saved(run.t), before);
             run.AtPrompt();
           }});
  ASSERT_EQ(run.sink.boxes.size(), 1u);
  EXPECT_EQ(run.sink.boxes[0][0], "broken.qlab was not opened");
  // The expected text holds the line number: a line added to the format above the engine's growth
  // moves it on from 12.
  EXPECT_NE(run.sink.boxes[0][1].find("line 12: engine: growth=X is not a number from 0 to 32767"),
            std::string::npos)
      << run.sink.boxes[0][1];
}

TEST(LaboratoryCommands, TheCommandLinesLaboratoryIsOpenedInPlaceOfTheBoot) {
  const platform::LaboratoryFile start{"class", PreparedLaboratory()};
  testing::ShellTestLab t;
  bool checked = false;
  // The first request for input finds the laboratory already open, which shows that it was opened
  // before the user could act. The second request returns false, which ends the program.
  t.platform.SetInputSource([&] {
    if (checked) return false;
    checked = true;
    ExpectPrepared(t);
    return true;
  });
  shell::RunProgram(t.shell, &start);
  // Without this the test would also pass if the program ended before asking for input, with
  // nothing checked.
  EXPECT_TRUE(checked);
  EXPECT_EQ(t.shell.session.laboratoryName, "class");
}

TEST(LaboratoryCommands, ARefusedLaboratoryOfTheCommandLineIsToldAfterTheBoot) {
  std::string text = PreparedLaboratory();
  // Half of the text has to end inside a line, since the message expected below is the one for a
  // line cut in the middle.
  const platform::LaboratoryFile start{"class", text.substr(0, text.size() / 2)};
  testing::StartedLab refused;
  // The first request presses Enter to close the box about the refusal; the next one ends the
  // input and so the program.
  refused.t.platform.SetInputSource([&, stage = 0]() mutable {
    if (stage++ == 0) {
      refused.Key(platform::key::kEnter);
      return true;
    }
    return false;
  });
  shell::RunProgram(refused.t.shell, &start);
  ASSERT_EQ(refused.sink.boxes.size(), 1u);
  EXPECT_EQ(refused.sink.boxes[0][0], "class.qlab was not opened");
  EXPECT_NE(refused.sink.boxes[0][1].find("the file is cut short in the middle of this line"),
            std::string::npos)
      << refused.sink.boxes[0][1];
  // Booted as without a laboratory.
  EXPECT_NE(std::find(refused.sink.rows.begin(), refused.sink.rows.end(), "restricted simulation of DOS 3.2"),
            refused.sink.rows.end());
}

TEST(LaboratoryCommands, SavedLaboratoriesGoToTheFolderTheBackendWasGiven) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("quorix-labs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  // Remains of an earlier run under the same name would spoil the counts of directory entries
  // below.
  std::filesystem::remove_all(folder);
  // The backend gets a subfolder, so that a name leading one level up would still land inside the
  // test's own folder: QUORIX/../outside would be a second entry beside QUORIX, and the count of 1
  // would fail.
  platform::HeadlessPlatform platform(
      platform::HeadlessPlatform::Options{.laboratoryFolder = folder / "QUORIX"});
  EXPECT_EQ(platform.SaveLaboratory("lesson 1", "text"), "");
  EXPECT_NE(platform.SaveLaboratory("../outside", "text"), "");
  EXPECT_NE(platform.SaveLaboratory("a/b", "text"), "");
  EXPECT_EQ(platform.SavedLaboratories(), std::vector<std::string>{"lesson 1"});
  const platform::LaboratoryRead read = platform.ReadLaboratory("lesson 1");
  // Stops the test here when nothing was read, as the next line dereferences the file.
  ASSERT_TRUE(read.file);
  EXPECT_EQ(read.file->text, "text");
  // Only the laboratory's own file was written, and nothing beside the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "QUORIX"), {}), 1);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace quorix
