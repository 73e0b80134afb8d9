// The parameters every tool takes: the substring rule of the options, the
// counts, the refusals, and the drive arguments the paths make.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tool_test_lab.h"

namespace quorix::tools::testing {
namespace {

// The rows a run shows after its banner, up to as many as expected.
Rows FirstRowsAfterBanner(const Rows& screen, std::size_t n) {
  if (screen.size() <= 1) return {};
  return Rows(screen.begin() + 1, screen.begin() + 1 + static_cast<long>(std::min(screen.size() - 1, n)));
}

struct ParameterCase {
  const char* line;
  Rows expected;  // the first rows after the banner
};

TEST(ToolParameters, EachLineIsTakenOrRefusedAsTheRulesSay) {
  const std::string nineWords = "RODIZADA /D /D /D /D /D /D /D /D /D /D";
  const std::string longPath = "ZORADODE " + std::string(250, 'Q');
  const std::vector<ParameterCase> cases = {
      // Two options and a path make three parameters; the signer takes two.
      {"ZORADODE C: /R /R", {"Invalid number of parameters", ""}},
      {"ZORADODE A: C: /R", {"Invalid number of parameters", ""}},
      // More than nine words count as nine.
      {nineWords.c_str(), {"Invalid number of parameters", ""}},
      // The resident tools take no path.
      {"VIVIRIR C:", {"Invalid parameter", ""}},
      {"RUVOVARA +X", {"Invalid parameter", ""}},
      {"RODIZADA /X", {"Invalid parameter", ""}},
      {"VIVIRIR /R C:", {"Invalid parameter", ""}},
      // A plain substring test: +W is part of "+WF +WS", a lone slash of anything.
      {"RUVOVARA +W", {"RUVOVARA has been loaded in memory.", ""}},
      {"VIVIRIR /", {"VIVIRIR has been loaded in memory.", ""}},
      {"VIVIRIR /R /R", {"No previously loaded VIVIRIR to", "unload.", ""}},
      // The checksum checker needs an option with "/" when it has one parameter.
      {"ZIRERAZU", {"Parameter failure.", ""}},
      {"ZIRERAZU C:", {"Parameter failure.", ""}},
      {"ZIRERAZU +B", {"Parameter failure.", ""}},
      {"ZIRERAZU C: /A /C /R +B /A", {"Invalid number of parameters", ""}},
      {"ZIRERAZU C: /X", {"Invalid parameter", ""}},
      // Passes, and with none of /A, /R and /C does nothing to be seen.
      {"ZIRERAZU C: +B", {}},
      // The scanner checks nothing: /X stops the parameters being taken, so
      // /SM is not taken and the current directory is scanned. The memory
      // result takes the place of its heading.
      {"ROVEVUZ /X C: /SM", {" Main memory (Ok)", "Start scanning on C:"}},
      // A 250-character name without a dot that is no directory.
      {longPath.c_str(), {"File not found", "", ""}},
      {"ZORADODE \\NOSUCH\\*.COM", {"Invalid directory", "", ""}},
      {"RODIZADA NOSUCH", {"File not found", "", ""}},
  };
  for (const auto& c : cases) {
    ToolLab t;
    const std::string before = t.Disks();
    const Rows screen = t.Screen(c.line);
    EXPECT_EQ(FirstRowsAfterBanner(screen, c.expected.size()), c.expected) << c.line;
    EXPECT_EQ(t.Disks(), before) << c.line;
  }
}

TEST(ToolParameters, TheScannerIgnoresWhatItDoesNotKnowAndScansTheCurrentDirectory) {
  ToolLab t;
  const Rows screen = t.Screen("ROVEVUZ /X C: /SM");
  EXPECT_TRUE(HasRow(screen, "No virus signature was found."));
  EXPECT_TRUE(HasRow(screen, " Main memory (Ok)"));
  EXPECT_TRUE(HasRow(screen, " Virus scan completed in C:\\"));
}

TEST(ToolParameters, EveryDriveLetterButAAndCIsAnInvalidDrive) {
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    ToolLab t;
    t.Insert(3);
    const std::string line = std::string("ROVEVUZ ") + letter + ": /SM";
    const Rows screen = t.Screen(line);
    if (letter == 'A' || letter == 'C') {
      EXPECT_TRUE(HasRow(screen, std::string(" Virus scan completed in ") + letter + ":")) << line;
    } else {
      EXPECT_EQ(FirstRowsAfterBanner(screen, 1), (Rows{"Invalid drive"})) << line;
    }
  }
}

// The path words are joined without a separator before they are split at
// the colons.
struct SpecCase {
  const char* line;
  Rows completions;  // the completion lines, in order
};

TEST(ToolParameters, PathWordsMakeUpToThreeDriveSpecifications) {
  const std::vector<SpecCase> cases = {
      {"ROVEVUZ A:C: /SM", {" Virus scan completed in A:", " Virus scan completed in C:"}},
      {"ROVEVUZ A: C: /SM", {" Virus scan completed in A:", " Virus scan completed in C:"}},
      {"ROVEVUZ C:A:C: /SM",
       {" Virus scan completed in C:", " Virus scan completed in A:", " Virus scan completed in C:"}},
      {"ROVEVUZ C: \\DOS /SM", {" Virus scan completed in C:\\DOS"}},
      // Floppy 3 has no DOS: A:\DOS is a file name without a dot there.
      {"ROVEVUZ A:C:\\DOS /SM", {"File not found", " Virus scan completed in C:\\DOS"}},
      // The drive of an argument is whatever two characters come first:
      // A:\NO\X.COMC: splits into A: and "\N".
      {"ROVEVUZ A:\\NO\\X.COM C: /SM", {" Virus scan completed in A:", "File not found"}},
      {"ROVEVUZ A:\\NO\\X.COM /SM", {"Invalid directory"}},
      {"ROVEVUZ \\USER /SM", {" Virus scan completed in C:\\USER"}},
      {"ROVEVUZ /SM", {" Virus scan completed in C:\\"}},
  };
  for (const auto& c : cases) {
    ToolLab t;
    t.Insert(3);
    Rows completions;
    for (const auto& row : t.Screen(c.line))
      if (row.starts_with(" Virus scan completed") || row == "Invalid directory" || row == "File not found")
        completions.push_back(row);
    EXPECT_EQ(completions, c.completions) << c.line;
  }
}

TEST(ToolParameters, AMissingFloppyGivenUpIsAnInvalidDriveAndTheNextSpecificationIsScanned) {
  ToolLab t;
  t.Answer({"A"});  // Abort at "Abort, Retry, Ignore?"
  const Rows screen = t.Screen("ROVEVUZ A:C: /SM");
  EXPECT_TRUE(HasRow(screen, "Invalid drive"));
  EXPECT_FALSE(HasRow(screen, "Start scanning on A:"));
  EXPECT_TRUE(HasRow(screen, " Virus scan completed in C:"));
}

}  // namespace
}  // namespace quorix::tools::testing
