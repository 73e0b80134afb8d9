// What the tools and the windows observe of the engine: whether a virus is in
// memory and what its stealth hides.
#include <gtest/gtest.h>

#include "dos/dos.h"
#include "fsys/file_system.h"
#include "lab/lab.h"
#include "support/test_lab.h"
#include "support/virus_lab.h"
#include "virus/engine.h"
#include "virus/observation.h"

namespace quorix::virus {
namespace {

using VF = VirusFeature;

TEST(Observation, AVirusInMemoryAndWhatItsStealthHides) {
  // The three stages are kept apart because a planted virus is not yet in memory, and one in
  // memory need not be resident.
  enum class How { Planted, Resident, InterpreterBooted };
  struct Case {
    const char* why;
    bool stealth;
    How how;
    bool inMemory;
    // Decides the size DIR shows as well: where true, the growth of 300 is taken off COMMAND.COM's
    // total size.
    bool hidesDisks;
  } const cases[] = {
      {"a resident stealth virus hides the disks", true, How::Resident, true, true},
      {"a resident virus without stealth hides nothing", false, How::Resident, true, false},
      {"a stealth virus only planted is nowhere in memory", true, How::Planted, false, false},
      {"an infected interpreter carries it, but only residency hides", true, How::InterpreterBooted, true,
       false},
  };
  for (const auto& c : cases) {
    testing::TestLab t;
    auto& fs = t.lab.fs();
    auto command = fs.FindFile(fsys::ParseName("COMMAND.COM"), *fs.hardDisk->root);
    ASSERT_TRUE(command);
    const auto& virus =
        testing::UseVirus(t.lab, c.stealth ? testing::TestVirus("Hider", {VF::ComInfector, VF::Stealth}, 300)
                                           : testing::TestVirus("Plain", {VF::ComInfector}, 300));
    t.lab.virusDesk().PlantVirus(virus, *fs.hardDisk, command.get());
    // Called directly because neither entry has the Resident feature; the row alone decides on
    // residency.
    if (c.how == How::Resident) t.lab.virus().GoResident();
    // The boot starts the COMMAND.COM infected just above, which brings the virus into memory
    // without making it resident.
    if (c.how == How::InterpreterBooted) t.lab.dos().ColdBoot();
    const Observation& seen = t.lab.virusObservation();
    // Expected in every row: a virus is the active one from its planting on, in memory or not.
    EXPECT_EQ(seen.ActiveVirus(), &virus) << c.why;
    EXPECT_EQ(seen.InMemory(), c.inMemory) << c.why;
    EXPECT_EQ(seen.Hides(Place::Disk), c.hidesDisks) << c.why;
    // Hiding goes by place: even the resident stealth virus, which hides the disks, does not hide
    // memory.
    EXPECT_FALSE(seen.Hides(Place::Memory)) << c.why;
    // DIR's sizes follow the same rule.
    EXPECT_EQ(t.lab.virus().VisibleFileSize(*command), command->TotalSize() - (c.hidesDisks ? 300 : 0))
        << c.why;
  }
}

}  // namespace
}  // namespace quorix::virus
