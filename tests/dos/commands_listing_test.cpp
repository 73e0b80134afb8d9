// DIR, CD, MD, RD and the other commands that show or change where the DOS is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "dos/commands/frame.h"
#include "interpreter_test_lab.h"

namespace quorix::testing {
namespace {

using Rows = std::vector<std::string>;

// The format is only a parameter here, so the compiler cannot match it against the arguments: a
// caller must pass a long long for %lld and an int for the star. The buffer takes 63 characters,
// far more than the longest text asked of it, a ten-digit number.
template <typename... Args>
std::string Printed(const char* format, Args... args) {
  char text[64];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

// A listing's numbers are written by hand; they are exactly what the C
// library's formats give, at the edges of their widths and below zero too.
TEST(ListingNumbers, AreWhatTheFormatsOfTheCLibraryWrite) {
  // The values sit on both sides of each width: 9 and 10, 99 and 100, eight digits and nine.
  // 2147483647 * 4 is 8589934588, which needs more than 32 bits, so a helper that narrowed its
  // number would be caught.
  const long long numbers[] = {0,  5,  9,   10,      42, 99, 100, 12345678, 123456789, 2147483647LL * 4,
                               -1, -7, -12, -1234567};
  for (const long long n : numbers) {
    // A width is a minimum, not a limit: 123456789 in width 8 still comes out with all nine
    // digits. The sign takes a place too, so -1234567 fills width 8 exactly and gets no blank in
    // front.
    for (const int width : {0, 1, 2, 8, 9}) {
      EXPECT_EQ(dos::commands::RightAligned(n, width), Printed("%*lld", width, n)) << n << " in " << width;
    }
    // The remainder keeps the sign and may have three digits: 12345678 gives 678 and -1234567
    // gives -567. TwoDigits must write those in full, pad 5 to "05" and leave -7 as "-7", because
    // the sign counts toward the two places.
    const int small = static_cast<int>(n % 1000);
    EXPECT_EQ(dos::commands::TwoDigits(small), Printed("%02d", small)) << small;
  }
  for (const int hour : {0, 7, 12, 23, -3}) {
    for (const int minute : {0, 5, 59, -2}) {
      fsys::SimDateTime stamp;
      stamp.hour = static_cast<std::int16_t>(hour);
      stamp.minute = static_cast<std::int16_t>(minute);
      // The hour is padded with a blank and the minute with a zero, so 7 and 5 give " 7.05". Below
      // zero the sign fills the padding: -3 and -2 give "-3.-2".
      EXPECT_EQ(dos::commands::ListingTime(stamp), Printed("%2d.%02d", hour, minute))
          << hour << ":" << minute;
    }
  }
}

TEST(Dir, ListsTheHardDiskRootWithDirectoriesCountedAsFiles) {
  DosLab t;
  // The whole listing is compared, so the order of the entries counts as well as their columns.
  // The 13 at the end is 4 directories plus 9 files.
  EXPECT_EQ(t.Type("DIR"), (Rows{
                               "Disk, Drive C, has the name HARDDISK",
                               "Directory of C:\\",
                               "",
                               "DOS          <DIR>     28.05.86  12.00",
                               "USER         <DIR>     28.05.86  12.00",
                               "ANTIVIR      <DIR>     28.05.86  12.00",
                               "TEMP         <DIR>     28.05.86  12.00",
                               "AUTOEXEC BAT      768  28.05.86  12.00",
                               "CONFIG   SYS      345  28.05.86  12.00",
                               "COMMAND  COM    26214  28.05.86  12.00",
                               "SPIEL    EXE     6934  28.05.86  12.00",
                               "UHR      EXE     7497  28.05.86  12.00",
                               "RECHNER  COM    56487  28.05.86  12.00",
                               "SONG     COM    23927  28.05.86  12.00",
                               "COUNTER  EXE     7491  28.05.86  12.00",
                               "SELFCHK  EXE     1000  28.05.86  12.00",
                               "      13 file(s)  20598546 bytes free",
                           }));
  // The window is cleared first so that the rows have known numbers: the disk's name in row 1, the
  // heading in row 2 and the line under it in row 3. The console is read directly because the
  // recorded rows have lost their trailing blanks and would show this one as empty.
  t.lab.console().ClearWindow();
  t.Type("DIR \\TEMP");
  // The line under the heading holds one blank on the screen.
  EXPECT_EQ(t.lab.console().RowText(3), " ");
}

TEST(Dir, ListsDotEntriesOfASubdirectoryAndOnlyMatchingFilesForAPattern) {
  DosLab t;
  // The two dot entries are counted as well: 2 and 3 files make 5. The pattern further down leaves
  // them out and counts 2.
  EXPECT_EQ(t.Type("DIR \\DOS"), (Rows{
                                     "Disk, Drive C, has the name HARDDISK",
                                     "Directory of C:\\DOS",
                                     "",
                                     ".            <DIR>     28.05.86  12.00",
                                     "..           <DIR>     28.05.86  12.00",
                                     "FORMAT   COM    11474  28.05.86  12.00",
                                     "ATTRIB   EXE     8248  28.05.86  12.00",
                                     "SYS      COM     4671  28.05.86  12.00",
                                     "       5 file(s)  20598546 bytes free",
                                 }));
  EXPECT_EQ(t.Type("DIR C:\\DOS\\*.COM"), (Rows{
                                              "Disk, Drive C, has the name HARDDISK",
                                              "Directory of C:\\DOS",
                                              "",
                                              "FORMAT   COM    11474  28.05.86  12.00",
                                              "SYS      COM     4671  28.05.86  12.00",
                                              "       2 file(s)  20598546 bytes free",
                                          }));
  // A star without an extension matches only names that have none, and all three files in \DOS
  // have one. The heading is already printed when the search comes up empty, so it stays above the
  // message.
  EXPECT_EQ(t.Type("DIR \\DOS\\*"),
            (Rows{"Disk, Drive C, has the name HARDDISK", "Directory of C:\\DOS", "", "File not found"}));
  // The disk's name is printed before the path is looked up, so a bad directory leaves that row
  // and no heading. A bad drive or a surplus parameter is refused earlier, before any row of the
  // listing.
  EXPECT_EQ(t.Type("DIR \\NONE\\X"), (Rows{"Disk, Drive C, has the name HARDDISK", "Invalid directory"}));
  EXPECT_EQ(t.Type("DIR A B"), (Rows{"Invalid parameter"}));
  EXPECT_EQ(t.Type("DIR B:"), (Rows{"Invalid drive"}));
}

TEST(Dir, FloppyListingKeepsTheLightOnForItsAccessDelay) {
  DosLab t;
  t.Insert(3);
  // Time here is the platform's virtual clock, so the delay can be bounded closely without the
  // test really waiting.
  const std::int64_t before = t.platform.ElapsedMs();
  const Rows rows = t.Type("DIR A:");
  // Drawing the rows polls the mouse too, which takes a little virtual time.
  EXPECT_GE(t.platform.ElapsedMs() - before, 800);
  EXPECT_LT(t.platform.ElapsedMs() - before, 900);
  // This has to stop the test on a mismatch, since rows up to index 9 are read below. Three
  // heading rows, six files and the total make ten.
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[0], "Disk, Drive A, has no name");
  EXPECT_EQ(rows[3], "SPIEL    EXE     6934  28.05.86  12.00");
  EXPECT_EQ(rows[9], "       6 file(s)    259160 bytes free");
  // The same command on the hard disk must take its own, shorter delay: at least 100 ms, but less
  // than the floppy's 800.
  const std::int64_t onHardDisk = t.platform.ElapsedMs();
  t.Type("DIR C:\\TEMP");
  EXPECT_GE(t.platform.ElapsedMs() - onHardDisk, 100);
  EXPECT_LT(t.platform.ElapsedMs() - onHardDisk, 800);
}

TEST(Cd, ChangesTheDirectoryOfTheNamedDiskOnly) {
  DosLab t;
  EXPECT_EQ(t.Type("CD"), (Rows{"C:\\"}));
  EXPECT_EQ(t.Type("CD \\DOS"), (Rows{}));
  EXPECT_EQ(t.Type("CD"), (Rows{"C:\\DOS"}));
  // The dots may follow the command without a blank and still go up one level.
  EXPECT_EQ(t.Type("CD.."), (Rows{}));
  EXPECT_EQ(t.Type("CD"), (Rows{"C:\\"}));
  // The path names something that exists, but it is a file, and CD accepts directories only.
  EXPECT_EQ(t.Type("CD \\DOS\\FORMAT.COM"), (Rows{"Invalid directory"}));
  // ANTIVIR exists, but a longer word that merely begins with it must not match. Cut to eight
  // letters it would be ANTIVIRU, which is still a different name.
  EXPECT_EQ(t.Type("CD ANTIVIRUS"), (Rows{"Invalid directory"}));
  EXPECT_EQ(t.Type("CD A B"), (Rows{"Invalid parameter"}));
  t.Insert(5);
  t.Type("MD A:\\X");
  // Each disk keeps a current directory of its own. CD on A: changes the floppy's while C: stays
  // the current drive with its prompt unchanged; the new directory shows only once A: is made
  // current.
  EXPECT_EQ(t.Type("CD A:\\X"), (Rows{}));
  EXPECT_EQ(t.lab.fs().currentDrive, 'C');
  EXPECT_EQ(t.lab.dos().BuildPrompt(), "C:\\");
  t.Type("A:");
  EXPECT_EQ(t.lab.dos().BuildPrompt(), "A:\\X");
}

// 28 levels of eight-letter names under \TEMP make a path of 257 characters:
// the prompt, and CD's line with it, are cut like every other text.
TEST(Cd, ThePromptAndDirsHeadingOfADeepDirectoryAreCutTo255Characters) {
  DosLab t;
  t.Type("CD \\TEMP");
  std::string full = "C:\\TEMP";
  // Each level is made and entered by its short name alone, so no typed line grows with the depth.
  // Both commands must succeed silently, or the path would no longer match the one built up in
  // full.
  for (int level = 0; level < 28; ++level) {
    ASSERT_EQ(t.Type("MD ABCDEFGH"), (Rows{})) << "level " << level;
    ASSERT_EQ(t.Type("CD ABCDEFGH"), (Rows{})) << "level " << level;
    full += "\\ABCDEFGH";
  }
  // The drive and \TEMP are 7 characters and each level adds 9, so 7 + 28 * 9 = 259. That is 4
  // over the limit, and the cut text ends in "ABCD".
  ASSERT_EQ(full.size(), 259u);
  const std::string cut = full.substr(0, 255);
  EXPECT_EQ(t.lab.dos().BuildPrompt(), cut);
  std::string shown;
  // A path this long wraps on the console, so CD's answer arrives as several rows and is joined
  // before it is compared.
  for (const auto& row : t.Type("CD")) shown += row;
  EXPECT_EQ(shown, cut);

  // DIR's heading wraps over several rows of the console; joined, it is cut too.
  const Rows listing = t.Type("DIR");
  auto row = std::find_if(listing.begin(), listing.end(),
                          [](const std::string& r) { return r.rfind("Directory of ", 0) == 0; });
  ASSERT_NE(row, listing.end());
  std::string heading;
  // The blank line under the heading ends the joining; without that stop the entries of the
  // listing would be added to the path.
  for (; row != listing.end() && !row->empty(); ++row) heading += *row;
  // The limit applies to the whole line, not to the path in it: "Directory of " takes 13 of the
  // 255 characters, so 242 of the path's 259 remain.
  EXPECT_EQ(heading, ("Directory of " + full).substr(0, 255));
}

TEST(MdRd, MakeAndRemoveDirectoriesWithTheirMessages) {
  DosLab t;
  // The free space is noted before anything is made, so that the end of the test can show that
  // removing both directories gives back all they took.
  const std::int32_t free = t.hardDisk().FreeBytes();
  EXPECT_EQ(t.Type("MD \\TEMP\\NEWDIRECTORY"), (Rows{}));
  EXPECT_EQ(t.hardDisk().FreeBytes(), free - 1024);
  EXPECT_TRUE(t.Dir("\\TEMP\\NEWDIREC")) << "the name is cut to 8";
  // The name is typed in its cut form this time and still collides, so it was stored cut and not
  // just displayed that way.
  EXPECT_EQ(t.Type("MD \\TEMP\\NEWDIREC"), (Rows{"Directory cannot be created"}));
  // SONG.COM lies in the same directory, but a name with another extension is a different name, so
  // the directory can be made.
  EXPECT_EQ(t.Type("MD SONG"), (Rows{}));
  // The current directory is the root, which has no parent, so ".." leads nowhere and the path
  // fails.
  EXPECT_EQ(t.Type("MD ..\\DOS"), (Rows{"Directory cannot be created"}));
  EXPECT_EQ(t.Type("MD \\NONE\\X"), (Rows{"Directory cannot be created"}));
  EXPECT_EQ(t.Type("MD"), (Rows{"Invalid number of parameters"}));
  EXPECT_EQ(t.Type("RD \\DOS"), (Rows{"Directory is not empty"}));
  EXPECT_EQ(t.Type("RD \\DOS\\FORMAT.COM"), (Rows{"Invalid path or no directory"}));
  EXPECT_EQ(t.Type("RD \\"), (Rows{"Invalid path or no directory"}));
  EXPECT_EQ(t.Type("RD A B"), (Rows{"Invalid number of parameters"}));
  // RD may remove the directory the user is in. The disk's current directory then has to move to
  // the parent, or it would point at something no longer in the tree.
  t.Type("CD \\TEMP\\NEWDIREC");
  EXPECT_EQ(t.Type("RD \\TEMP\\NEWDIREC"), (Rows{}));
  EXPECT_EQ(t.Type("CD"), (Rows{"C:\\TEMP"})) << "the removed directory's parent becomes current";
  t.Type("RD \\SONG");
  EXPECT_EQ(t.hardDisk().FreeBytes(), free);
  t.Insert(1);
  EXPECT_EQ(t.Type("MD A:\\X"), (Rows{"Disk is write protected"}));
}

TEST(SmallCommands, VerClsAndPath) {
  DosLab t;
  EXPECT_EQ(t.Type("VER"), (Rows{"restricted simulation of DOS 3.2"}));
  EXPECT_EQ(t.Type("PATH"), (Rows{"C:\\DOS;C:\\ANTIVIR"}));
  // A comma separates parameters just as a blank does, so both lines count as two parameters,
  // while PATH takes one.
  EXPECT_EQ(t.Type("PATH A,B"), (Rows{"Invalid number of parameters"}));
  EXPECT_EQ(t.Type("PATH A B"), (Rows{"Invalid number of parameters"}));
  EXPECT_EQ(t.Type("PATH=c:\\user"), (Rows{}));
  EXPECT_EQ(t.Type("PATH"), (Rows{"C:\\USER"}));
  // A lone semicolon empties the search path. PATH then answers with one empty row, which is not
  // the same as printing nothing.
  EXPECT_EQ(t.Type("PATH ;"), (Rows{}));
  EXPECT_EQ(t.Type("PATH"), (Rows{""}));
  t.lab.console().WriteText("left on the screen");
  t.Type("CLS");
  EXPECT_EQ(t.lab.console().RowText(1), "");
  EXPECT_EQ(t.lab.console().CursorRow(), 2) << "CLS, then the row the test ends";
}

}  // namespace
}  // namespace quorix::testing
