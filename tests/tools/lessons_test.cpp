// Every tool on the machines a lesson starts from: what it reports, and
// what it cannot see. One row is one thing a teacher can show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tool_test_lab.h"

namespace quorix::tools::testing {
namespace {

// Each value names a state that Infect sets up and NameOf puts into words for the failure
// messages. A new value needs a case in both.
enum class Machine { Clean, ProgramVirus, BootVirus, DirectoryVirus, ResidentStealthVirus, UnknownVirus };

const char* NameOf(Machine machine) {
  switch (machine) {
    case Machine::Clean:
      return "clean";
    case Machine::ProgramVirus:
      return "program virus";
    case Machine::BootVirus:
      return "boot virus";
    case Machine::DirectoryVirus:
      return "directory virus";
    case Machine::ResidentStealthVirus:
      return "resident stealth virus";
    case Machine::UnknownVirus:
      return "UVO";
  }
  // Reached only by a value outside the enum, as each case returns; without it the function would
  // have a path with no result.
  return "";
}

// Works on a machine that may already have a tool resident or checksums recorded, and leaves that
// as it is. Clean does nothing, so its lessons show what a tool says when there is nothing to
// find.
void Infect(ToolLab& t, Machine machine) {
  switch (machine) {
    case Machine::Clean:
      break;
    case Machine::ProgramVirus:
      t.PlantComVirus();
      break;
    case Machine::BootVirus:
      t.PlantBootVirus();
      break;
    case Machine::DirectoryVirus:
      // Planting infects COUNTER.EXE only. The lessons look at SPIEL.EXE, which gets the virus
      // when the carrier is started on the next line.
      t.Plant(TestVirus("Dirvirus", {VF::DirectoryInfector}, 1024), t.File("\\", "COUNTER.EXE"));
      t.Type("COUNTER");  // claims the programs of the root
      break;
    case Machine::ResidentStealthVirus:
      t.PlantResidentStealthVirus();
      break;
    case Machine::UnknownVirus:
      t.PlantUserVirus();
      break;
  }
}

// The order decides what a lesson shows. Signing or recording has to see the clean program, or the
// virus would become part of the state taken as good; a resident stopper, on the other hand, would
// keep the directory virus's carrier from running.
enum class When { BeforeTheVirus, AfterTheVirus };

struct Lesson {
  Machine machine;
  // An empty string means that nothing is typed when the order is BeforeTheVirus.
  const char* setUp;  // typed before the line, on the clean machine or once the virus is there
  When when;
  const char* line;
  // Whole rows, with their leading blank where the tool writes one. Each has to turn up somewhere
  // in the output; their order is not checked.
  Rows shown;     // rows the line shows
  // Mostly for what a tool misses: with the unknown virus the scanner may not name SONG.COM,
  // although that program is infected.
  Rows notShown;  // rows it must not show
};

TEST(Lessons, EachToolOnEachMachine) {
  const std::vector<Lesson> lessons = {
      // ROVEVUZ
      {Machine::Clean, "", When::BeforeTheVirus, "ROVEVUZ C: /SM", {"No virus signature was found."}, {}},
      {Machine::ProgramVirus,
       "",
       When::BeforeTheVirus,
       "ROVEVUZ C:",
       {" C:\\SONG.COM infected.", "Found signature of virus: Comvirus"},
       {}},
      {Machine::BootVirus, "", When::BeforeTheVirus, "ROVEVUZ C:\\DOS /SM", {" Boot sector infected."}, {}},
      {Machine::DirectoryVirus, "", When::BeforeTheVirus, "ROVEVUZ \\ /SM", {" C:\\SPIEL.EXE infected."}, {}},
      {Machine::ResidentStealthVirus,
       "",
       When::BeforeTheVirus,
       "ROVEVUZ \\",
       {" Main memory infected."},
       {" C:\\SONG.COM infected."}},
      {Machine::UnknownVirus,
       "",
       When::BeforeTheVirus,
       "ROVEVUZ \\",
       {"No virus signature was found."},
       {" C:\\SONG.COM infected."}},
      // ZORADODE: the self-check sees every change.
      {Machine::Clean, "ZORADODE \\SONG.COM", When::BeforeTheVirus, "SONG", {}, {"Program stopped."}},
      {Machine::ProgramVirus,
       "ZORADODE \\SONG.COM",
       When::BeforeTheVirus,
       "SONG",
       {"ZORADODE self-test has been activated."},
       {}},
      {Machine::DirectoryVirus,
       "ZORADODE \\SPIEL.EXE",
       When::BeforeTheVirus,
       "SPIEL",
       {"ZORADODE self-test has been activated."},
       {}},
      {Machine::ResidentStealthVirus,
       "ZORADODE \\SONG.COM",
       When::BeforeTheVirus,
       "SONG",
       {"ZORADODE self-test has been activated."},
       {}},
      {Machine::UnknownVirus,
       "ZORADODE \\SONG.COM",
       When::BeforeTheVirus,
       "SONG",
       {"ZORADODE self-test has been activated."},
       {}},
      // RODIZADA
      {Machine::Clean,
       "",
       When::BeforeTheVirus,
       "RODIZADA C:",
       {"Boot sector is ok.", "No file to recovered in C:"},
       {}},
      {Machine::ProgramVirus, "", When::BeforeTheVirus, "RODIZADA \\", {" C:\\SONG.COM recovered."}, {}},
      {Machine::BootVirus, "", When::BeforeTheVirus, "RODIZADA C:\\DOS", {" Boot sector recovered."}, {}},
      {Machine::DirectoryVirus,
       "",
       When::BeforeTheVirus,
       "RODIZADA C:",
       {"Recover bad cluster.", "Recover infected Directories"},
       {}},
      {Machine::ResidentStealthVirus,
       "",
       When::BeforeTheVirus,
       "RODIZADA C:",
       {"No file to recovered in C:"},
       {}},
      {Machine::UnknownVirus, "", When::BeforeTheVirus, "RODIZADA \\", {"No file to recovered in C:\\"}, {}},
      // ZIRERAZU: the checksums are recorded while the machine is clean.
      {Machine::Clean,
       "ZIRERAZU C: /A",
       When::BeforeTheVirus,
       "ZIRERAZU C: /C",
       {"No file modified in C:"},
       {}},
      {Machine::ProgramVirus,
       "ZIRERAZU C: /A",
       When::BeforeTheVirus,
       "ZIRERAZU C: /C",
       {"C:\\SONG.COM modified"},
       {}},
      {Machine::BootVirus,
       "ZIRERAZU C: /A +B",
       When::BeforeTheVirus,
       "ZIRERAZU C: /C +B",
       {"Boot sector modified"},
       {}},
      {Machine::DirectoryVirus,
       "ZIRERAZU \\ /A",
       When::BeforeTheVirus,
       "ZIRERAZU \\ /C",
       {"C:\\SPIEL.EXE modified"},
       {}},
      {Machine::ResidentStealthVirus,
       "ZIRERAZU \\ /A",
       When::BeforeTheVirus,
       "ZIRERAZU \\ /C",
       {"No file modified in C:\\"},
       {}},
      // A checksum knows no virus: the unknown one is caught by the change it made.
      {Machine::UnknownVirus,
       "ZIRERAZU \\ /A",
       When::BeforeTheVirus,
       "ZIRERAZU \\ /C",
       {"C:\\SONG.COM modified"},
       {"No file modified"}},
      // VIVIRIR looks at the program only (loaded once the directory virus
      // spread, as it would stop the carrier first).
      {Machine::Clean, "VIVIRIR", When::BeforeTheVirus, "SONG", {}, {"Program stopped."}},
      {Machine::ProgramVirus,
       "VIVIRIR",
       When::BeforeTheVirus,
       "SONG",
       {"SONG.COM is infected with: Comvirus", "Program stopped."},
       {}},
      {Machine::BootVirus, "VIVIRIR", When::BeforeTheVirus, "SONG", {}, {"Program stopped."}},
      {Machine::DirectoryVirus,
       "VIVIRIR",
       When::AfterTheVirus,
       "SPIEL",
       {"SPIEL.EXE is infected with: Dirvirus"},
       {}},
      {Machine::UnknownVirus, "VIVIRIR", When::BeforeTheVirus, "SONG", {}, {"Program stopped."}},
      // RUVOVARA asks before the virus writes (here every question is answered N).
      {Machine::ProgramVirus,
       "RUVOVARA",
       When::BeforeTheVirus,
       "SONG",
       {"Write access to a file aborted"},
       {}},
      {Machine::Clean, "RUVOVARA", When::BeforeTheVirus, "SONG", {}, {"RUVOVARA TSR has been activated."}},
  };
  for (const auto& lesson : lessons) {
    ToolLab t;
    // A few questions of the guard are answered N; then the input ends.
    t.Answer({"N", "N", "N", "N"});
    if (lesson.when == When::BeforeTheVirus && *lesson.setUp != '\0') t.Type(lesson.setUp);
    Infect(t, lesson.machine);
    if (lesson.when == When::AfterTheVirus) t.Type(lesson.setUp);
    const Rows rows = t.Type(lesson.line);
    const std::string what = std::string(NameOf(lesson.machine)) + ": " + lesson.line;
    for (const auto& row : lesson.shown) EXPECT_TRUE(HasRow(rows, row)) << what << " should show " << row;
    for (const auto& row : lesson.notShown)
      EXPECT_FALSE(HasRow(rows, row)) << what << " should not show " << row;
  }
}

}  // namespace
}  // namespace quorix::tools::testing
