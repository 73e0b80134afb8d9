/*
 * Checks how the file system reaches a drive: how long the light and the delay last, which answers
 * count as a retry, and when waiting for a disk ends. The fixture records finished rows and light
 * changes, while the platform's virtual clock supplies the times, so exact milliseconds can be
 * compared. Answers are queued, or come from an input source, before the call that asks for them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dos/preset.h"
#include "fs_test_support.h"
#include "fsys/file_system.h"
#include "support/test_lab.h"

namespace quorix::fsys {
namespace {

// Each drive light switched, with the virtual time at which it happened.
struct LightRecorder : Notifications {
  // The platform has to be declared before start, because the initial value of start is read
  // through it.
  explicit LightRecorder(platform::HeadlessPlatform& host) : platform(host) {}
  void DriveLight(char letter, bool on) override {
    lights.push_back(std::string(1, letter) + (on ? " on " : " off ") +
                     std::to_string(platform.ElapsedMs() - start));
  }
  platform::HeadlessPlatform& platform;
  std::int64_t start = platform.ElapsedMs();
  std::vector<std::string> lights;
};

struct DriveAccessTest : ::testing::Test {
  void SetUp() override {
    t.lab.toolkit.transcript = &recorder;
    t.Listen(lightRecorder);
  }
  // The lab is declared first and so outlives the recorder; the pointer is cleared before the
  // recorder goes.
  void TearDown() override { t.lab.toolkit.transcript = nullptr; }

  void Answer(const std::string& text) { quorix::testing::TypeLines(t.platform, {text}); }

  quorix::testing::TestLab t;
  FileSystem& fs = t.lab.fs();
  testing::RowRecorder recorder;
  LightRecorder lightRecorder{t.platform};
};

TEST_F(DriveAccessTest, TheLightStaysOnLongerForTheFloppyDrive) {
  fs.DriveAccess(fs.hardDisk.get());
  EXPECT_EQ(lightRecorder.lights, (std::vector<std::string>{"C on 0", "C off 100"}));

  lightRecorder.lights.clear();
  lightRecorder.start = t.platform.ElapsedMs();
  fs.DriveAccess(nullptr);  // asking the empty drive A:
  dos::InsertFloppy(t.lab.fs(), *fs.Floppy(1));
  fs.DriveAccess(nullptr);  // no disk, but drive A: is not empty: no light
  fs.DriveAccess(fs.Floppy(1));
  fs.DriveAccess(fs.Floppy(2));  // in no drive: no light, the floppy's delay
  // Each of the four accesses takes 800 ms, with or without a light. The second runs dark from 800
  // to 1600, which is why the next light comes on at 1600, and the last one runs dark up to 3200.
  EXPECT_EQ(lightRecorder.lights,
            (std::vector<std::string>{"A on 0", "A off 800", "A on 1600", "A off 2400"}));
  EXPECT_EQ(t.platform.ElapsedMs() - lightRecorder.start, 3200);
  EXPECT_TRUE(recorder.rows.empty());
}

TEST_F(DriveAccessTest, OnlyAOneLetterROrWRetries) {
  struct Case {
    std::string answer;
    bool retry;
  } const cases[] = {{"R", true},   {"r", true},   {"W", true}, {"w", true},   {"A", false},
                     {"I", false},  {"a", false},  {"", false}, {"RR", false}, {"WW", false},
                     {" R", false}, {"R ", false}, {"X", false}};
  for (const auto& c : cases) {
    Answer(c.answer);
    recorder.rows.clear();
    lightRecorder.lights.clear();
    lightRecorder.start = t.platform.ElapsedMs();
    // The whole answer is compared, so a blank before or after the letter already turns it into a
    // refusal.
    EXPECT_EQ(fs.NotReadyPrompt('A'), c.retry) << c.answer;
    // The light stays on for a second before the question.
    EXPECT_EQ(lightRecorder.lights, (std::vector<std::string>{"A on 0", "A off 1000"})) << c.answer;
    ASSERT_EQ(recorder.rows.size(), 3u) << c.answer;
    EXPECT_EQ(recorder.rows[0], "");
    EXPECT_EQ(recorder.rows[1], "Not ready error reading drive A");
    std::string question = "Abort, Retry, Ignore? " + c.answer;
    question.erase(question.find_last_not_of(' ') + 1);  // rows come without trailing blanks
    EXPECT_EQ(recorder.rows[2], question);
  }
}

TEST_F(DriveAccessTest, WaitForDiskAsksAgainWhileTheDriveStaysEmpty) {
  // This retry is used up while the drive is still empty, which forces the second question.
  Answer("R");
  bool inserted = false;
  // At the second question the user puts floppy 2 in and retries.
  t.platform.SetInputSource([&] {
    if (inserted) return false;
    inserted = true;
    // The floppy goes in before the answer is queued, so the retry finds it.
    dos::InsertFloppy(t.lab.fs(), *fs.Floppy(2));
    Answer("W");
    return true;
  });
  EXPECT_EQ(fs.WaitForDisk('A'), fs.Floppy(2));
  int questions = 0;
  for (const auto& row : recorder.rows) questions += row == "Not ready error reading drive A";
  EXPECT_EQ(questions, 2);
}

TEST_F(DriveAccessTest, WaitForDiskGivesUpOnAnInvalidDriveOrAPendingEvent) {
  // Small letters are not accepted as drives here. An invalid drive returns null at once, without
  // a question, as the empty rows below confirm.
  for (char letter : {'B', 'D', 'a', 'c', '\0'}) EXPECT_EQ(fs.WaitForDisk(letter), nullptr);
  EXPECT_EQ(fs.WaitForDisk('C'), fs.hardDisk.get());
  EXPECT_TRUE(recorder.rows.empty());

  // The pending event wins over the queued retry, so the wait ends with null. ResolveArg passes
  // this on as an argument without a disk and with an empty leaf, although the text names X.
  t.lab.flags.eventPending = true;
  Answer("W");
  EXPECT_EQ(fs.WaitForDisk('A'), nullptr);
  const ResolvedArg arg = fs.ResolveArg("A:\\X");
  EXPECT_EQ(arg.disk, nullptr);
  EXPECT_EQ(arg.leaf, "");
}

}  // namespace
}  // namespace quorix::fsys
