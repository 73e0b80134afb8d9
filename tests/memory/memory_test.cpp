/*
 * Checks the list of programs in the simulated memory: loading, unloading, enumerating, what a
 * resident load reports to the watch guard, and the list that a boot builds. The tests mostly read
 * the list back by name through FirstResident and NextResident. These two share a cursor kept in
 * Memory, so a new listing also moves the place of one already under way.
 */
#include "memory/memory.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "dos/dos.h"
#include "fsys/file_system.h"
#include "support/test_lab.h"
#include "support/virus_lab.h"
#include "virus/engine.h"

namespace quorix::memory {
namespace {

using testing::TestLab;

// Restarts the shared cursor and takes an empty name as the end.
std::vector<std::string> Listing(Memory& memory) {
  std::vector<std::string> names;
  for (std::string name = memory.FirstResident(); !name.empty(); name = memory.NextResident()) {
    names.push_back(name);
  }
  return names;
}

TEST(Memory, ListsEntriesInLoadOrderAndEnumeratesToAnEmptyText) {
  TestLab t;
  Memory& memory = t.lab.memory();
  EXPECT_EQ(memory.FirstResident(), "");
  EXPECT_EQ(memory.NextResident(), "");

  memory.LoadResident("IBMIO.SYS", Residence::Tsr);
  memory.LoadResident("SONG", Residence::Running);
  memory.LoadResident("RUVOVARA TSR", Residence::Tsr);
  EXPECT_EQ(Listing(memory), (std::vector<std::string>{"IBMIO.SYS", "SONG", "RUVOVARA TSR"}));
  EXPECT_EQ(memory.NextResident(), "");  // past the end it stays empty

  memory.ResetMemory();
  EXPECT_TRUE(Listing(memory).empty());
}

TEST(Memory, UnloadRemovesOnlyTheFirstEntryOfThatName) {
  TestLab t;
  Memory& memory = t.lab.memory();
  memory.LoadResident("X", Residence::Running);
  memory.LoadResident("Y", Residence::Tsr);
  memory.LoadResident("X", Residence::Tsr);

  memory.UnloadResident("X");
  EXPECT_EQ(Listing(memory), (std::vector<std::string>{"Y", "X"}));
  EXPECT_TRUE(memory.IsResidentLoaded("X"));  // the resident one is the one left

  memory.UnloadResident("Z");  // none of that name: nothing changes
  memory.UnloadResident("x");  // names compare exactly
  EXPECT_EQ(Listing(memory), (std::vector<std::string>{"Y", "X"}));
}

TEST(Memory, UnloadingTheEntryUnderTheListingCursorEndsTheListing) {
  TestLab t;
  Memory& memory = t.lab.memory();
  memory.LoadResident("A", Residence::Tsr);
  memory.LoadResident("B", Residence::Tsr);
  ASSERT_EQ(memory.FirstResident(), "A");
  memory.UnloadResident("A");
  // The cursor does not slide on to B. A caller that unloads the entry it stands on has to start
  // again with FirstResident.
  EXPECT_EQ(memory.NextResident(), "");
  EXPECT_EQ(Listing(memory), (std::vector<std::string>{"B"}));
}

// LoadResident also takes running programs, so being in the list is not enough: IsResidentLoaded
// wants a Tsr entry and the whole name, including its "TSR" ending.
TEST(Memory, OnlyResidentEntriesCountAsLoaded) {
  TestLab t;
  Memory& memory = t.lab.memory();
  memory.LoadResident("VIVIRIR TSR", Residence::Running);
  EXPECT_FALSE(memory.IsResidentLoaded("VIVIRIR TSR"));
  // The search goes on past a running entry of the same name.
  memory.LoadResident("VIVIRIR TSR", Residence::Tsr);
  EXPECT_TRUE(memory.IsResidentLoaded("VIVIRIR TSR"));
  EXPECT_FALSE(memory.IsResidentLoaded("VIVIRIR"));
}

TEST(Memory, ShowsTheLoaderOfEveryResidentToTheWatchGuard) {
  struct Case {
    std::string name;
    std::string loader;
  };
  const Case cases[] = {
      {"RUVOVARA TSR", "RUVOVARA "},
      {"VIVIRIR TSR", "VIVIRIR "},
      {"IBMIO.SYS", "IBMIO.SY"},  // without "TSR": the last character goes
      {"COMMAND.COM (infected)", "COMMAND.COM (infected"},
      {"X", ""},
  };
  for (const auto& c : cases) {
    // A fresh lab for each case, since the listing below must hold this one entry only.
    TestLab t;
    auto& request = t.lab.fs().guardRequest;
    // The preset text tells a target set to empty, as for "X", from one that was never set.
    request.target = "untouched";
    t.lab.memory().LoadResident(c.name, Residence::Tsr);
    EXPECT_EQ(request.target, c.loader) << c.name;
    EXPECT_EQ(request.kind, fsys::WriteKind::StayResident) << c.name;
    // The loader's name goes only into the request; the list keeps the full one.
    EXPECT_EQ(Listing(t.lab.memory()), (std::vector<std::string>{c.name})) << c.name;
  }
}

TEST(Memory, ARunningProgramIsNotShownToTheWatchGuard) {
  TestLab t;
  auto& request = t.lab.fs().guardRequest;
  request.target = "untouched";
  t.lab.memory().LoadResident("SONG", Residence::Running);
  EXPECT_EQ(request.target, "untouched");
}

TEST(Memory, LongNamesAreCutTo255Characters) {
  TestLab t;
  const std::string name(300, 'N');
  t.lab.memory().LoadResident(name, Residence::Running);
  EXPECT_EQ(t.lab.memory().FirstResident(), name.substr(0, 255));
  // The entry is stored under its cut name, so that is the name that finds it.
  t.lab.memory().UnloadResident(name.substr(0, 255));
  EXPECT_EQ(t.lab.memory().FirstResident(), "");
}

// The boot fills the memory; a resident virus survives only a warm boot.
TEST(MemoryAtBoot, AResidentVirusStandsFirstAfterAWarmBootAndIsGoneAfterACold) {
  TestLab t;
  Memory& memory = t.lab.memory();
  auto& virus = t.lab.virus();

  t.lab.dos().ColdBoot();
  EXPECT_EQ(Listing(memory), (std::vector<std::string>{"IBMIO.SYS", "IBMDOS.SYS", "COMMAND.COM"}));

  testing::PlantResidentVirus(t.lab);
  t.lab.dos().WarmBoot();
  // Four are the virus and the three programs that a cold boot loads. The check has to stop the
  // test on failure, because the lines below read the first two entries without looking for the
  // end.
  ASSERT_EQ(memory.Programs().Count(), 4u);
  const auto& first = *memory.Programs().begin();
  EXPECT_EQ(first->name, std::string(virus.ActiveName()));
  EXPECT_TRUE(first->isTsr);
  EXPECT_EQ((*std::next(memory.Programs().begin()))->name, "IBMIO.SYS");

  t.lab.dos().ColdBoot();
  // The cold boot ends the residence of the virus itself, not just its entry in the list;
  // otherwise the next warm boot could put it back.
  EXPECT_FALSE(virus.IsResident());
  EXPECT_EQ(Listing(memory), (std::vector<std::string>{"IBMIO.SYS", "IBMDOS.SYS", "COMMAND.COM"}));

  t.lab.dos().SwitchOff();
  // Switching off leaves not even the DOS programs, which come back only with a boot.
  EXPECT_EQ(memory.Programs().Count(), 0u);
}

}  // namespace
}  // namespace quorix::memory
