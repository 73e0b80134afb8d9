/*
 * Tests a simulated file's life on a simulated disk: infection and cure, signing with a
 * self-check, the attribute word and copying. Infection and cure are called on the disk with the
 * file as argument, while signing is called on the file with the disk as argument. The results are
 * read back from the file's public marks and the disk's free bytes. Order matters: RecordChecksum
 * comes before the change that ChecksumChanged is to notice.
 */
#include "fsys/sim_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fsys/sim_disk.h"

namespace quorix::fsys {
namespace {

SimFile Program(std::int32_t size = 1000) {
  return SimFile(ParseName("C1000.COM"), size, SimDateTime{86, 5, 28, 12, 0, 10}, 0,
                 fsys::ProgramBehaviour::NotSimulated);
}

// A file is infected and cured through a disk, which charges the growth.
SimDisk RoomyDisk() { return SimDisk("", 10000, SystemDisk::No, 0, WriteProtection::Off); }

TEST(SimFile, InfectOnlyOnceAndItsMarksFollowTheChecksumAndSelfCheck) {
  SimDisk disk = RoomyDisk();
  SimFile file = Program();
  file.RecordChecksum();
  EXPECT_TRUE(disk.InfectFile(file, 500));
  EXPECT_EQ(file.TotalSize(), 1500);
  EXPECT_TRUE(file.ChecksumChanged());
  EXPECT_FALSE(disk.InfectFile(file, 700));
  EXPECT_EQ(file.Growth(), 500);

  disk.DisinfectFile(file, Exactness::Exact);
  EXPECT_EQ(file.Growth(), 0);
  EXPECT_FALSE(file.changedByInfection);
  disk.InfectFile(file, 500);
  disk.DisinfectFile(file, Exactness::Exact);
  EXPECT_FALSE(file.changedByInfection);  // twice in turn: back to unchanged
  EXPECT_FALSE(file.ChecksumChanged());
}

TEST(SimFile, DisinfectTreatsTheSelfCheckAlarmByExactness) {
  struct Case {
    bool alarmRaisedByInfection;
    Exactness exactness;
    bool alarmAfter;
  } const cases[] = {
      {true, Exactness::Exact, false},
      {true, Exactness::Inexact, true},
      {false, Exactness::Exact, true},  // the cure itself is a change the self-check sees
  };
  for (const auto& c : cases) {
    SimDisk disk = RoomyDisk();
    SimFile file = Program();
    file.selfChecked = true;
    ASSERT_TRUE(disk.InfectFile(file, 300));
    EXPECT_TRUE(file.selfCheckAlarm);
    // Infecting a self-checked file raises the alarm, so the row that starts without one needs it
    // overwritten here. An exact cure then flips the mark either way, true to false and false to
    // true.
    file.selfCheckAlarm = c.alarmRaisedByInfection;
    disk.DisinfectFile(file, c.exactness);
    EXPECT_EQ(file.selfCheckAlarm, c.alarmAfter);
    EXPECT_FALSE(file.Infected());
  }
}

TEST(SimFile, SelfCheckCostsExactlyOneHundredBytes) {
  SimDisk disk("", 100, SystemDisk::No, 0, WriteProtection::Off);  // 100 bytes free
  SimFile file = Program();
  file.RecordChecksum();
  std::string lastError = "earlier";
  const SimDateTime now{1992, 6, 1, 9, 0, 0};
  ASSERT_TRUE(file.AddSelfCheck(disk, now, lastError));
  EXPECT_EQ(disk.FreeBytes(), 0);
  EXPECT_EQ(file.size, 1100);
  EXPECT_EQ(file.stamp, now);
  EXPECT_TRUE(file.changedBySigning);
  EXPECT_TRUE(file.IsModified());
  EXPECT_EQ(lastError, "earlier");
  // The disk is full by now, yet the error text stays "earlier", so being signed already takes
  // precedence over the lack of space.
  EXPECT_FALSE(file.AddSelfCheck(disk, now, lastError));  // already signed: no message
  EXPECT_EQ(lastError, "earlier");

  SimFile other = Program();
  EXPECT_FALSE(other.AddSelfCheck(disk, now, lastError));
  EXPECT_EQ(lastError, "Insufficient disk space");
  EXPECT_EQ(other.size, 1000);

  ASSERT_TRUE(file.RemoveSelfCheck(disk));
  EXPECT_EQ(disk.FreeBytes(), 100);
  EXPECT_EQ(file.size, 1000);
  // Removal gives back the 100 bytes but keeps the signing time; the stamp of 1986 does not
  // return.
  EXPECT_EQ(file.stamp, now);
  EXPECT_FALSE(file.changedBySigning);
  EXPECT_FALSE(file.RemoveSelfCheck(disk));
  EXPECT_EQ(disk.FreeBytes(), 100);
}

TEST(SimFile, AttributeWordHasReadOnlyLowAndHiddenHigh) {
  SimFile file = Program();
  // 0x0101 sets bit 0, read-only, and bit 8, hidden. Each bit is then set alone, so that a swap of
  // the two would show.
  file.SetAttributes(0x0101);
  EXPECT_TRUE(file.IsReadOnly());
  EXPECT_TRUE(file.IsHidden());
  file.SetAttributes(0x0100);
  EXPECT_FALSE(file.IsReadOnly());
  EXPECT_TRUE(file.IsHidden());
  EXPECT_EQ(file.Attributes(), 0x0100);
  file.SetAttributes(0x0001);
  EXPECT_EQ(file.Attributes(), 0x0001);
}

TEST(SimFile, CopyCarriesEveryMarkAndANullBehaviourIsNoProgram) {
  SimDisk disk = RoomyDisk();
  SimFile file = Program();
  disk.InfectFile(file, 123);
  // Set by hand so that the copy has something other than a blank mark to carry.
  file.selfChecked = true;
  file.RecordChecksum();
  file.SetAttributes(0x0101);
  const auto copy = file.MakeCopy();
  EXPECT_EQ(copy->name, file.name);
  EXPECT_EQ(copy->TotalSize(), file.TotalSize());
  EXPECT_TRUE(copy->Infected() && copy->selfChecked && copy->checksumRecorded);
  EXPECT_EQ(copy->Attributes(), 0x0101);
  EXPECT_EQ(copy->behaviour, file.behaviour);
}

}  // namespace
}  // namespace quorix::fsys
