// Random and hostile command lines straight into the interpreter: whatever is
// typed, every disk's free space still adds up and every current directory
// is still in its disk's tree.
#include <gtest/gtest.h>

#include <random>

#include "fsys/free_space_check.h"
#include "fsys/paths.h"
#include "interpreter_test_lab.h"
#include "support/virus_lab.h"

namespace quorix::testing {
namespace {

// Expects std::nullopt, the answer of CheckFreeSpace when it has nothing to report. EXPECT rather
// than ASSERT lets the callers go through all six disks before their own
// ASSERT_FALSE(HasFailure()) stops the test.
void ExpectDiskSound(fsys::SimDisk& disk, const std::string& name, const std::string& line) {
  EXPECT_EQ(fsys::CheckFreeSpace(disk, name), std::nullopt) << " after \"" << line << "\"";
}

// Builds command lines from a single generator, so a rerun of the same build with the same seed
// types the same lines. An added, dropped or reordered Below call changes the lines that follow,
// and a reported run and line number then stand for another text.
class LineMaker {
 public:
  explicit LineMaker(std::uint32_t seed) : random_(seed) {}

  // Half the lines come from Useful, the rest are a word with arguments hung on. Lowercasing and
  // padding come before the cut, so no returned line is longer than 255 bytes.
  std::string Line() {
    if (Below(2) == 0) return Useful();
    std::string line = Pick(kWords);
    // Mostly as many arguments as the commands take, sometimes far too many.
    const int words = Below(4) == 0 ? Below(12) : 1 + Below(2);
    // One argument in eight sticks to what stands before it, so DIR and /S become DIR/S and the
    // interpreter has to find the end of the command itself.
    for (int i = 0; i < words; ++i) line += (Below(8) == 0 ? "" : " ") + Argument();
    if (Below(5) == 0) Lower(line);
    if (Below(8) == 0) line = "  " + line + "   ";
    return line.substr(0, 255);
  }

 private:
  // The count has to match the list: with fewer than 34 entries the rest would be null pointers,
  // and Pick would build a std::string from one, which is undefined. Near misses such as CDX stand
  // beside the real commands to test where a command name ends.
  static constexpr std::array<const char*, 34> kWords = {"DIR",
                                                         "CD",
                                                         "MD",
                                                         "RD",
                                                         "COPY",
                                                         "DEL",
                                                         "ERASE",
                                                         "REN",
                                                         "RENAME",
                                                         "DATE",
                                                         "TIME",
                                                         "CLS",
                                                         "VER",
                                                         "PATH",
                                                         "CD..",
                                                         "PATH=",
                                                         "CDX",
                                                         "SONG",
                                                         "COUNTER",
                                                         "SELFCHK",
                                                         "\\USER\\E1000",
                                                         "C:\\DOS\\ATTRIB",
                                                         "FORMAT",
                                                         "SYS",
                                                         "A:",
                                                         "C:",
                                                         "B:",
                                                         "Z:",
                                                         "*",
                                                         "*.EXE",
                                                         "RECHNER",
                                                         "UHR",
                                                         "SPIEL",
                                                         "\\ANTIVIR\\ROVEVUZ"};
  // Names from the preset disks, patterns, lone separators and names too long for 8.3: LONGNAME9
  // has nine characters before the dot, ABCDEFGHIJK has eleven.
  static constexpr std::array<const char*, 26> kParts = {
      "DOS",       "USER",      "TEMP",      "ANTIVIR",     "NEW",           "X",     "..",
      ".",         "*",         "*.*",       "*.COM",       "A.*",           "*.BAK", "SONG.COM",
      "E1000.EXE", "C1000.COM", "IBMIO.SYS", "COMMAND.COM", "LONGNAME9.TXT", "#W",    "/S",
      "/",         ";",         ",",         "#",           "ABCDEFGHIJK"};

  // A command that gets to work on files and directories.
  std::string Useful() {
    static constexpr std::array<const char*, 8> kCommands = {"COPY", "DEL", "REN", "MD",
                                                             "RD",   "CD",  "DIR", "COPY"};
    // The paths fit together across lines, because the disks keep their state within a lab: after
    // MD \TEMP\NEW a later COPY can fill that directory, and DEL \TEMP\NEW\*.* or RD \TEMP\NEW
    // then has something to work on.
    static constexpr std::array<const char*, 16> kPaths = {
        "\\USER\\*.COM", "SONG.COM",        "*.*",   "A:*.*",       "\\DOS\\*.*", "C1000.COM", "A:",
        "\\TEMP",        "\\TEMP\\*.BAK",   "A:\\X", "\\TEMP\\NEW", "NEW",        "..",        "*.COM",
        "A:\\X\\*.*",    "\\TEMP\\NEW\\*.*"};
    std::string line = Pick(kCommands);
    // Counts down to 0 inclusive, so a draw of 0, 1 or 2 gives one, two or three paths.
    for (int i = Below(3); i >= 0; --i) line += std::string(" ") + Pick(kPaths);
    return line;
  }

  // Gives 0 to n - 1; n must be above 0, as a remainder by 0 is undefined. The standard fixes the
  // numbers of std::mt19937 but not those of its distributions, so the plain remainder does not
  // depend on the library in use.
  int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }
  template <std::size_t N>
  std::string Pick(const std::array<const char*, N>& from) {
    return from[static_cast<std::size_t>(Below(static_cast<int>(N)))];
  }

  // Half the arguments look like real paths; the other half join one to three parts of long runs,
  // odd bytes and listed names. Nothing checks the result, so C:\..\/S is a normal outcome.
  std::string Argument() {
    std::string arg;
    if (Below(2) == 0) {  // a plausible path, so that commands get to work
      if (Below(3) == 0) arg += Below(2) == 0 ? "A:" : "C:";
      if (Below(2) == 0) arg += "\\";
      arg += Pick(kParts);
      if (Below(2) == 0) arg += "\\" + Pick(kParts);
      return arg;
    }
    if (Below(3) == 0) arg += std::string(1, static_cast<char>('A' + Below(26))) + ":";
    if (Below(2) == 0) arg += "\\";
    const int parts = 1 + Below(3);
    for (int i = 0; i < parts; ++i) {
      if (i > 0) arg += Below(6) == 0 ? "\\\\" : "\\";
      switch (Below(8)) {
        case 0:
          // Up to 200 equal letters; two such parts can already pass 255 bytes, and Line then cuts
          // the end off.
          arg += std::string(static_cast<std::size_t>(1 + Below(200)), static_cast<char>('A' + Below(26)));
          break;
        case 1:
          // The limit is drawn anew on each pass. The first byte always comes, as 0 is below 1 +
          // Below(6), and a seventh never does, as 6 is not below 6. Six bytes are rare: five
          // draws in a row must allow them, 120 chances in 7776.
          for (int k = 0; k < 1 + Below(6); ++k) arg += static_cast<char>(128 + Below(128));
          break;
        case 2:
          // From 32 up, so blanks can turn up inside a name and split one argument into several.
          for (int k = 0; k < 1 + Below(6); ++k) arg += static_cast<char>(32 + Below(224));
          break;
        default:
          arg += Pick(kParts);
      }
    }
    return arg;
  }

  static void Lower(std::string& text) {
    for (char& c : text) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
  }

  std::mt19937 random_;
};

// Twelve labs with 120 lines each. Within a lab the disks carry over, so a command meets what
// earlier ones copied, renamed or deleted. After each line all six disks are checked, then the
// prompt.
TEST(InterpreterFuzz, AnyLineLeavesEveryDiskSound) {
  constexpr int kLabs = 12;
  constexpr int kLinesPerLab = 120;
  for (int run = 0; run < kLabs; ++run) {
    LineMaker maker(static_cast<std::uint32_t>(4711 + run));
    // Separate from the maker's generator, so a change in how answers or floppy changes are drawn
    // leaves the typed lines as they were.
    std::mt19937 dice(static_cast<std::uint32_t>(run));
    DosLab t;
    // Answers for whatever asks; once they are used up the headless close
    // ends every further dialogue with Esc.
    const std::array<const char*, 9> answers = {"y", "w", "n", "", "a", "1.1.1990", "12.00.00", "50", "Y"};
    for (int i = 0; i < 40; ++i) t.Answer({answers[dice() % answers.size()]});
    t.platform.RequestClose();

    for (int i = 0; i < kLinesPerLab; ++i) {
      // One line in six follows a floppy change. The eject must come first, since InsertFloppy
      // leaves an occupied drive alone; in a third of the changes the drive stays empty.
      if (dice() % 6 == 0) {
        t.Eject();
        if (dice() % 3 != 0) t.Insert(1 + static_cast<int>(dice() % 5));
      }
      const std::string line = maker.Line();
      // Type goes the way of the main loop, through NormaliseLine and past empty lines; the other
      // branch hands Interpret the raw text with its blanks and case.
      if (dice() % 2 == 0) {
        t.Type(line);
      } else {
        t.lab.dos().Interpret(line);
      }
      // A closed window quits; the next line is typed all the same.
      t.lab.flags.eventPending = false;
      t.lab.flags.quitRequested = false;
      ExpectDiskSound(t.hardDisk(), "hard disk", line);
      for (int n = 1; n <= 5; ++n) ExpectDiskSound(*t.fs().Floppy(n), "floppy " + std::to_string(n), line);
      // Stops at the first unsound disk, as later lines would only work on the damage. HasFailure
      // covers the test so far, so a wrong prompt found below also ends it here, on the next pass.
      ASSERT_FALSE(HasFailure()) << "run " << run << " line " << i;
      const std::string prompt = t.lab.dos().BuildPrompt();
      t.lab.flags.eventPending = false;
      t.lab.flags.quitRequested = false;
      EXPECT_TRUE(prompt.empty() || prompt[0] == 'A' || prompt[0] == 'C') << prompt;
      // The path the prompt keeps from line to line is the one a walk up the tree gives.
      if (prompt.starts_with("C:")) {
        // The cut takes drive and path together, so the C: counts towards kTextMax and a deep path
        // is compared only up to that length.
        EXPECT_EQ(prompt, ("C:" + fsys::FullPath(*t.hardDisk().CurrentDirOf())).substr(0, fsys::kTextMax))
            << "run " << run << " line " << i;
      }
    }
  }
}

// Command lines that start the six tools: every mix of their options, paths
// and junk, typed in any case.
class ToolLineMaker {
 public:
  explicit ToolLineMaker(std::uint32_t seed) : random_(seed) {}

  std::string Line() {
    // Half of them lines a student would type, so that the tools get to work.
    static constexpr std::array<const char*, 16> kUseful = {
        "ZIRERAZU C: /A",   "ZIRERAZU C: /C",      "ZIRERAZU \\ /R",        "ZIRERAZU A: /A +B",
        "ZIRERAZU A:C: /C", "RODIZADA C:",         "RODIZADA C: /D",        "RODIZADA A:",
        "ZORADODE A:",      "ZORADODE \\*.COM /R", "ROVEVUZ A:C: /SM",      "RUVOVARA +D",
        "RUVOVARA /R",      "VIVIRIR /R",          "ZIRERAZU \\USER /A /R", "RODIZADA \\*.COM"};
    if (Below(2) == 0) return Pick(kUseful);
    // The forms with a drive or path bring the search for the program into the test: A:ZIRERAZU
    // depends on which floppy is in the drive at that moment.
    static constexpr std::array<const char*, 12> kTools = {"ROVEVUZ",
                                                           "ZORADODE",
                                                           "RODIZADA",
                                                           "ZIRERAZU",
                                                           "VIVIRIR",
                                                           "RUVOVARA",
                                                           "A:ROVEVUZ",
                                                           "A:ZIRERAZU",
                                                           "\\ANTIVIR\\RODIZADA",
                                                           "C:\\ANTIVIR\\ZORADODE",
                                                           "RUVOVARA.EXE",
                                                           "VIVIRIR.EXE"};
    static constexpr std::array<const char*, 30> kParams = {"/R",
                                                            "/D",
                                                            "/A",
                                                            "/C",
                                                            "+B",
                                                            "-B",
                                                            "/SM",
                                                            "+D",
                                                            "+F",
                                                            "+WF",
                                                            "+WS",
                                                            "+TSR",
                                                            "/",
                                                            "+",
                                                            "-",
                                                            "/X",
                                                            "+W",
                                                            "A:",
                                                            "C:",
                                                            "Q:",
                                                            "A:C:",
                                                            "\\DOS",
                                                            "C:\\USER",
                                                            "\\*.COM",
                                                            "*.*",
                                                            "NOSUCH",
                                                            "\\X\\Y",
                                                            "A:\\",
                                                            "\\DOS\\FORMAT.COM",
                                                            "B:"};
    std::string line = Pick(kTools);
    const int words = Below(5) == 0 ? Below(12) : Below(4);
    for (int i = 0; i < words; ++i) {
      // Without the blank, /R and /D run together as /R/D, and a first parameter joins the tool's
      // name: ROVEVUZ and A: become ROVEVUZA:.
      line += Below(6) == 0 ? "" : " ";
      if (Below(10) == 0) {
        line += std::string(static_cast<std::size_t>(1 + Below(250)), static_cast<char>('A' + Below(26)));
      } else {
        line += Pick(kParams);
      }
    }
    if (Below(4) == 0) {
      for (char& c : line) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      }
    }
    return line.substr(0, 255);
  }

 private:
  int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }
  template <std::size_t N>
  std::string Pick(const std::array<const char*, N>& from) {
    return from[static_cast<std::size_t>(Below(static_cast<int>(N)))];
  }

  std::mt19937 random_;
};

// Every file of the disk with its size and marks.
std::string Marks(const fsys::SimDisk& disk) {
  // Disk marks come first, then the files in the order of the walk, so two states can be compared
  // as plain strings. An infected X.COM of 700 bytes in all adds " X.COM700i". Stamps and
  // attributes are left out, so a change in them alone goes unseen.
  std::string text = std::to_string(disk.FreeBytes()) + (disk.BootInfected() ? "b" : "") +
                     (disk.BootChecksumRecorded() ? "s" : "");
  fsys::ForEachFile(*disk.root, [&](const fsys::SimFile& file) {
    text += " " + fsys::FullName(file.name) + std::to_string(file.TotalSize()) +
            (file.Infected() ? "i" : "") + (file.selfChecked ? "c" : "") + (file.checksumRecorded ? "s" : "");
  });
  return text;
}

// Eight labs with 80 tool lines each; the virus is picked by run % 4, so each of the four serves
// two labs with different lines. Besides the disk check, a refused line must leave the marks of
// all six disks as they were.
TEST(InterpreterFuzz, AnyToolLineLeavesEveryDiskSoundAndARefusedLineChangesNothing) {
  constexpr int kLabs = 8;
  constexpr int kLinesPerLab = 80;
  for (int run = 0; run < kLabs; ++run) {
    ToolLineMaker maker(static_cast<std::uint32_t>(815 + run));
    std::mt19937 dice(static_cast<std::uint32_t>(run));
    DosLab t;
    t.lab.trace.SetTraceMode(false);
    // A different virus in each lab, planted on SONG.COM, so that the tools
    // find, recover and delete.
    using VF = virus::VirusFeature;
    const std::array<virus::VirusEntry, 4> viruses = {
        TestVirus("Com", {VF::ComInfector, VF::ExeInfector}, 700),
        TestVirus("Stealth", {VF::Stealth, VF::Resident, VF::ComInfector, VF::HardDiskBootInfector}, 900),
        TestVirus("Dir", {VF::DirectoryInfector}, 1024),
        TestVirus("Overwriter", {VF::ComInfector, VF::FloppyBootInfector}, virus::SizeOverwrites)};
    const auto& planted = UseVirus(t.lab, viruses[static_cast<std::size_t>(run) % viruses.size()]);
    const auto song = t.fs().FindFile(fsys::ParseName("SONG.COM"), *t.hardDisk().root);
    t.lab.virus().PlantVirus(planted, t.hardDisk(), song.get());
    // Runs the infected program before any answer is queued, so the virus gets its turn ahead of
    // the first tool line.
    t.Type("SONG");
    const std::array<const char*, 7> answers = {"y", "n", "", "YES", "Y", "a", "N"};
    for (int i = 0; i < 60; ++i) t.Answer({answers[dice() % answers.size()]});
    t.platform.RequestClose();

    for (int i = 0; i < kLinesPerLab; ++i) {
      if (dice() % 5 == 0) {
        t.Eject();
        if (dice() % 3 != 0) t.Insert(1 + static_cast<int>(dice() % 5));
      }
      const std::string line = maker.Line();
      // Taken after the floppy change, so a difference comes from the line alone. The floppies are
      // added in the same order as for after.
      std::string before = Marks(t.hardDisk());
      for (int n = 1; n <= 5; ++n) before += Marks(*t.fs().Floppy(n));
      const auto rows = t.Type(line);
      std::string after = Marks(t.hardDisk());
      for (int n = 1; n <= 5; ++n) after += Marks(*t.fs().Floppy(n));
      // A resident virus strikes before the line; without one, a refused line changes nothing.
      const bool virusStrikes = t.lab.virus().IsResident() || t.lab.virus().InterpreterInfected();
      // The refusal is looked for in the second row, so the size test has to stand before rows[1]
      // is read.
      if (!virusStrikes && rows.size() >= 2 &&
          (rows[1] == "Invalid parameter" || rows[1] == "Invalid number of parameters" ||
           rows[1] == "Parameter failure.")) {
        EXPECT_EQ(after, before) << "refused, yet changed: \"" << line << "\"";
      }
      t.lab.flags.eventPending = false;
      t.lab.flags.quitRequested = false;
      ExpectDiskSound(t.hardDisk(), "hard disk", line);
      for (int n = 1; n <= 5; ++n) ExpectDiskSound(*t.fs().Floppy(n), "floppy " + std::to_string(n), line);
      // Unlike the prompt check in the test above, the refusal check runs before this line, so its
      // failure is reported with the right line number.
      ASSERT_FALSE(HasFailure()) << "run " << run << " line " << i;
    }
  }
}

}  // namespace
}  // namespace quorix::testing
