// A laboratory written to a file and read back: the same laboratory, and
// every file that is not one refused with its line and reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fsys/file_system.h"
#include "fsys/free_space_check.h"
#include "lab/lab_file/lab_reader.h"
#include "lab/lab_file/lab_restore.h"
#include "lab/lab_file/lab_writer.h"
#include "memory/memory.h"
#include "support/test_lab.h"
#include "support/virus_lab.h"
#include "virus/engine.h"

namespace quorix {
namespace {

using labfile::LabFileError;
using labfile::LaboratoryState;

// What a file is checked against: virus names must be in the catalogue, and rows and cursor
// positions must lie within the console's size.
labfile::LabFrame FrameOf(Lab& lab) {
  return labfile::LabFrame{lab.catalogue(), lab.console().Rows(), lab.console().Columns()};
}

// Gives either the state or an error with line and reason. The state is put into a laboratory only
// by RestoreLaboratory.
std::variant<LaboratoryState, LabFileError> Read(Lab& lab, std::string_view text) {
  return labfile::ReadLaboratory(text, FrameOf(lab));
}

// A laboratory far from its start: a resident program virus that infected
// COMMAND.COM, a floppy in drive A: made current, a protected floppy, a
// directory, a set date, Trace Mode off and a line on the console.
void Prepare(Lab& lab) {
  // The catalogue comes first because the virus is looked up in it. A failed ASSERT leaves only
  // this function; the calling test goes on.
  ASSERT_FALSE(lab.LoadCatalogue());
  fsys::FileSystem& fs = lab.fs();
  const virus::VirusEntry* jerusalem = testing::ShippedVirus(lab, "Jerusalem");
  ASSERT_NE(jerusalem, nullptr);
  lab.virusDesk().ChooseVirus(jerusalem->name.View());
  auto command = fs.FindFile(fsys::ParseName("COMMAND.COM"), *fs.hardDisk->root);
  ASSERT_TRUE(command);
  lab.virus().PlantVirus(*jerusalem, *fs.hardDisk, command.get());
  lab.virus().GoResident();
  // The two differ in residence: the Tsr program must still be loaded after reopening, the Running
  // one must not.
  lab.memory().LoadResident("IBMIO.SYS", memory::Residence::Tsr);
  lab.memory().LoadResident("SONG", memory::Residence::Running);
  // The floppy goes in before A: becomes the current drive, so that drive has a disk.
  fs.drives.InsertDisk('A', fs.Floppy(2));
  fs.currentDrive = 'A';
  fs.Floppy(4)->SetWriteProtection(fsys::WriteProtection::On);
  ASSERT_TRUE(fs.MakeDir(std::make_shared<fsys::SimDir>("LESSON", fsys::kRootStamp, 0, nullptr, nullptr),
                         *fs.Floppy(2)->root));
  fs.Floppy(2)->SetCurrentDir(fs.FindSubdir("LESSON", *fs.Floppy(2)->root));
  fs.SetSimDate(1992, 11, 13);
  lab.trace.SetTraceMode(false);
  // Texts stand in quotes in the file and a percent sign starts an escape of two hexadecimal
  // digits, so this row holds both characters that could be misread on the way back.
  lab.console().WriteLine("A:\\LESSON> dir \"100%\"");
}

// These settings are not part of the Lab. The writer gets them as an argument, and the reader
// returns them in state.shell.
const labfile::ShellSettings kSettings{.redColoring = false, .infectionMarks = true, .threeInchDisks = true};

TEST(LabFile, SavedOpenedAndSavedAgainGivesTheSameFile) {
  testing::TestLab first;
  Prepare(first.lab);
  const std::string saved = labfile::WriteLaboratory(first.lab, kSettings);

  testing::TestLab second;
  // The reader resolves the chosen virus in this laboratory's own catalogue, so the list must be
  // loaded before the file is read.
  ASSERT_FALSE(second.lab.LoadCatalogue());
  auto read = Read(second.lab, saved);
  // The streamed text is evaluated only when the assertion fails. The variant then holds the
  // error, so std::get does not throw.
  ASSERT_TRUE(std::holds_alternative<LaboratoryState>(read))
      << std::get<LabFileError>(read).line << ": " << std::get<LabFileError>(read).reason;
  LaboratoryState& state = std::get<LaboratoryState>(read);
  EXPECT_TRUE(state.shell.threeInchDisks);
  EXPECT_FALSE(state.shell.redColoring);
  EXPECT_TRUE(state.shell.infectionMarks);
  labfile::RestoreLaboratory(second.lab, state);
  // Comparing the texts covers whatever the writer puts out, but kSettings is passed in again
  // here. That is why state.shell is checked separately above.
  EXPECT_EQ(labfile::WriteLaboratory(second.lab, kSettings), saved);

  // What the file holds is the laboratory itself, not only its text.
  Lab& lab = second.lab;
  EXPECT_EQ(lab.fs().drives.DiskIn('A'), lab.fs().Floppy(2));
  EXPECT_EQ(lab.fs().Floppy(2)->CurrentDirOf()->name, "LESSON");
  EXPECT_TRUE(lab.virus().IsResident());
  // Both sides are pointers to entries, so the expected one must come from the second laboratory's
  // catalogue, not the first's.
  EXPECT_EQ(lab.catalogue().CurrentVirus(), testing::ShippedVirus(lab, "Jerusalem"));
  EXPECT_TRUE(lab.fs().FindFile(fsys::ParseName("COMMAND.COM"), *lab.fs().hardDisk->root)->Infected());
  EXPECT_TRUE(lab.memory().IsResidentLoaded("IBMIO.SYS"));
  EXPECT_FALSE(lab.memory().IsResidentLoaded("SONG"));  // only running: an opened laboratory is at the prompt
  EXPECT_EQ(lab.fs().SimDate().day, 13);
  EXPECT_FALSE(lab.trace.TraceMode());
  EXPECT_FALSE(fsys::CheckFreeSpace(*lab.fs().hardDisk, "C"));
  EXPECT_EQ(lab.console().RowText(1), "A:\\LESSON> dir \"100%\"");
}

// A laboratory file as its lines, to be changed line by line.
struct LabLines {
  // Splits at newlines and drops them; the text must end with one. "a\nb\n" gives two lines, with
  // no empty third.
  explicit LabLines(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size()) {
      const std::size_t end = text.find('\n', at);
      lines.push_back(text.substr(at, end - at));
      at = end + 1;
    }
  }
  // The index of the first line that starts with `start`, after line `after`.
  std::size_t Find(std::string_view start, std::size_t after = 0) const {
    // The search includes line `after` itself, so a section's own first line can be found from its
    // index.
    for (std::size_t i = after; i < lines.size(); ++i)
      if (lines[i].starts_with(start)) return i;
    // The failure is recorded, and the last index is returned so that the caller can go on with a
    // valid line.
    ADD_FAILURE() << "no line starts with " << start;
    return lines.size() - 1;
  }
  // Its number in the file (1 is the first).
  int Number(std::size_t index) const { return static_cast<int>(index) + 1; }
  // KEY=VALUE of line `index` set to `value`.
  LabLines& Set(std::size_t index, std::string_view key, std::string_view value) {
    std::string& line = lines[index];
    // The blank before the key keeps a short key like "a" from matching the end of a longer word.
    // The result is where the value starts: in "disk 1 free=500" the blank is at 6, and 6 + 4 + 2
    // = 12 is the "5".
    const std::size_t at = line.find(" " + std::string(key) + "=") + key.size() + 2;
    // The old value reaches to the next blank or the end of the line, so it must not contain a
    // blank itself.
    line.replace(at, line.find(' ', at) == std::string::npos ? std::string::npos : line.find(' ', at) - at,
                 value);
    return *this;
  }
  // The new line goes before `index`, and the lines from there on move down by one. A later call
  // in the same chain must allow for that.
  LabLines& Insert(std::size_t index, std::string line) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(index), std::move(line));
    return *this;
  }
  // Removes `from` up to but not including `to`, so a single line n is Erase(n, n + 1).
  LabLines& Erase(std::size_t from, std::size_t to) {
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(from),
                lines.begin() + static_cast<std::ptrdiff_t>(to));
    return *this;
  }
  std::string Text() const {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
  }
  std::vector<std::string> lines;
};

TEST(LabFile, RefusesWhatIsNoLaboratoryWithItsLineAndReason) {
  testing::TestLab fresh;
  ASSERT_FALSE(fresh.lab.LoadCatalogue());
  const std::string good = labfile::WriteLaboratory(fresh.lab, kSettings);
  // The unchanged file must be accepted, so that each refusal below is owed to the one change its
  // case makes.
  ASSERT_TRUE(std::holds_alternative<LaboratoryState>(Read(fresh.lab, good)));
  // Never changed: it supplies the indexes and line numbers, while each case edits its own copy.
  const LabLines g(good);
  const std::size_t end = g.lines.size() - 1;
  const std::size_t disk1 = g.Find("disk 1");
  const std::size_t file1 = g.Find("file ", disk1);
  const std::size_t disk5 = g.Find("disk 5");
  // The console line is the first one after the disks, so disk5 to afterDisks is the whole section
  // of disk 5.
  const std::size_t afterDisks = g.Find("console", disk5);
  const std::size_t path = g.Find("search-path");
  const std::string stamp = " stamp=1986-05-28T12:00:00";

  struct Case {
    std::string name;
    std::string text;
    // Counted from 1 in the changed text; 0 stands for a file with no line at all.
    int line;
    // Only a part of the reason, enough to tell which check refused the file.
    std::string reason;
  };
  const Case cases[] = {
      {"not a laboratory", "DIR\nVER\n", 1, "not a QUORIX laboratory"},
      {"an empty file", "", 0, "the file is empty"},
      {"a later version", "QUORIX laboratory 2\n" + LabLines(good).Erase(0, 1).Text(), 1,
       "is of version 2; this QUORIX reads versions 1 to 1"},
      {"cut short before its end", LabLines(good).Erase(end, end + 1).Text(), g.Number(end - 1), "cut short"},
      {"cut short in its disks", LabLines(good).Erase(disk5, end + 1).Text(), g.Number(disk5 - 1),
       "cut short"},
      {"a line after its end", good + "machine on\n", g.Number(end + 1), "follows the last line \"end\""},
      {"a file larger than its disk", LabLines(good).Set(file1, "size", "400000").Text(), g.Number(file1),
       "bytes are more than its disk holds (362496)"},
      {"a free space its tree does not leave", LabLines(good).Set(disk1, "free", "1000").Text(),
       g.Number(disk1), "free space of disk 1 is 1000, its tree leaves"},
      {"a file twice", LabLines(good).Insert(file1, g.lines[file1]).Text(), g.Number(file1 + 1),
       "stands twice"},
      {"a directory named ..",
       LabLines(good).Insert(disk1 + 1, "dir \"..\"" + stamp + " attributes=0").Text(), g.Number(disk1 + 1),
       "\"..\" cannot be the name of a directory"},
      {"a file in a directory not there",
       LabLines(good)
           .Insert(disk1 + 1, "file \"NONE\\A.COM\" size=1 growth=0" + stamp + " marks=none behaviour=none")
           .Text(),
       g.Number(disk1 + 1), "the directory \"NONE\" is not on the disk before this line"},
      {"a growth without an infection", LabLines(good).Set(file1, "growth", "100").Text(), g.Number(file1),
       "a growth without an infection"},
      {"a program the laboratory has not", LabLines(good).Set(file1, "behaviour", "rocket").Text(),
       g.Number(file1), "behaviour= names no program"},
      {"a disk left out", LabLines(good).Erase(disk5, afterDisks).Text(),
       g.Number(end - (afterDisks - disk5)), "the laboratory has no disk 5"},
      {"a virus not in the catalogue", LabLines(good).Set(g.Find("virus "), "chosen", "\"Nonesuch\"").Text(),
       g.Number(g.Find("virus ")), "the virus \"Nonesuch\" is not in the catalogue"},
      {"a floppy in drive A: that is none", LabLines(good).Set(g.Find("drives"), "a", "6").Text(),
       g.Number(g.Find("drives")), "a= is none or a floppy from 1 to 5"},
      {"a count beyond the engine's", LabLines(good).Set(g.Find("engine"), "activations", "9").Text(),
       g.Number(g.Find("engine")), "activations=9 is not a number from 0 to 5"},
      {"a row the console does not have", LabLines(good).Insert(end, "row 99 \"X\"").Text(), g.Number(end),
       "the console has rows 1 to 16, not 99"},
      {"a cursor outside the console", LabLines(good).Set(g.Find("console"), "column", "0").Text(),
       g.Number(g.Find("console")), "column=0 is not a number from 1 to 41"},
      {"a setting twice", LabLines(good).Insert(2, "machine off").Text(), 3, "a second \"machine\" line"},
      {"a setting left out", LabLines(good).Erase(g.Find("watch"), g.Find("watch") + 1).Text(),
       g.Number(end - 1), "the laboratory has no \"watch\" line"},
      {"an unknown line", LabLines(good).Insert(1, "colour red").Text(), 2,
       "\"colour\" is no line of a laboratory"},
      {"an unknown word",
       LabLines(good).Insert(1, "").Set(g.Find("engine") + 1, "growth", "0 colour=red").Text(),
       g.Number(g.Find("engine") + 1), "colour= is not a word of this line"},
      {"a quote left open", LabLines(good).Erase(path, path + 1).Insert(path, "search-path \"C:\\DOS").Text(),
       g.Number(path), "a quote is not closed"},
      {"a broken escape", LabLines(good).Erase(path, path + 1).Insert(path, "search-path \"C:%4\"").Text(),
       g.Number(path), "not followed by two hexadecimal digits"},
  };
  for (const Case& c : cases) {
    auto read = Read(fresh.lab, c.text);
    // std::get below would throw on a state, so a text accepted by mistake ends the test here,
    // with the name of its case.
    ASSERT_TRUE(std::holds_alternative<LabFileError>(read)) << c.name;
    const LabFileError& error = std::get<LabFileError>(read);
    EXPECT_EQ(error.line, c.line) << c.name << ": " << error.reason;
    EXPECT_NE(error.reason.find(c.reason), std::string::npos) << c.name << ": " << error.reason;
  }
}

}  // namespace
}  // namespace quorix
