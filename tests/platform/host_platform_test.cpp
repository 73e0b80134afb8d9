#include "platform/host_platform.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data_files.h"

namespace quorix::platform {
namespace {

// A host whose events are handed in by the test; it records what the core
// asks of it.
class FakeHost : public HostPlatform {
 public:
  struct Blocked {
    int milliseconds;
    int until;  // the Until, as a number
    bool operator==(const Blocked&) const = default;
  };

  void AttachScreen(const Framebuffer*) override {}
  void Describe(std::string_view) override {}
  // Where laboratories go is each backend's own; none here.
  std::string SaveLaboratory(std::string_view, std::string_view) override { return "not kept"; }
  std::vector<std::string> SavedLaboratories() override { return {}; }
  LaboratoryRead ReadLaboratory(std::string_view) override { return {}; }
  SavedDocument SaveDocument(std::string_view, std::string_view) override { return {}; }
  std::unique_ptr<DataFiles> OpenDataFiles() override { return std::make_unique<InMemoryDataFiles>(); }

  // What arrives during the next sleep: keys, or the close.
  std::vector<int> keysDuringSleep;
  bool closeDuringSleep = false;

  void Type(int code) { AddKey(code); }
  void CloseNow() { Close(); }
  void Press(std::uint8_t bit) { Pointer().Press(bit); }

  bool heard = true;  // false: no sound device
  // As the window says it when no sound device could be opened.
  void SetSilent() {
    Title().SetSilent(true);
    TitleChanged();
  }

  std::vector<Blocked> blocks;
  std::vector<int> sounds;
  std::vector<std::string> titles;
  std::vector<std::string> notes;
  int polls = 0;

  static constexpr int kClosed = 0, kKey = 1, kInput = 2;

 private:
  void Poll() override { ++polls; }
  void Block(int milliseconds, Until until) override {
    blocks.push_back({milliseconds, until == Until::Closed ? kClosed : until == Until::Key ? kKey : kInput});
    for (int code : keysDuringSleep) AddKey(code);
    keysDuringSleep.clear();
    if (closeDuringSleep) Close();
  }
  bool Sound(int hertz) override {
    sounds.push_back(hertz);
    return heard;
  }
  void ShowTitle(const WindowTitle& title) override {
    titles.push_back(title.Text());
    notes.push_back(title.Note());
  }
};

TEST(HostPlatform, KeysAreReadInTheOrderTypedAndAPeekLeavesThem) {
  FakeHost host;
  EXPECT_FALSE(host.KeyPressed());
  EXPECT_EQ(host.PeekKey(), std::nullopt);
  host.Type('D');
  host.Type(key::kExtended);
  host.Type(key::kScanUp);
  EXPECT_TRUE(host.KeyPressed());
  EXPECT_EQ(host.PeekKey(), 'D');
  EXPECT_EQ(host.ReadKey(), 'D');
  EXPECT_EQ(host.ReadKey(), key::kExtended);
  EXPECT_EQ(host.ReadKey(), key::kScanUp);
  EXPECT_FALSE(host.KeyPressed());
  EXPECT_GT(host.polls, 0);  // every look lets the backend take its events

  // With nothing typed, ReadKey sleeps until a key comes.
  host.blocks.clear();
  host.keysDuringSleep = {'x'};
  EXPECT_EQ(host.ReadKey(), 'x');
  EXPECT_EQ(host.blocks, (std::vector<FakeHost::Blocked>{{kNoDeadline, FakeHost::kKey}}));
}

TEST(HostPlatform, WaitsSleepUntilTheirEndAndANegativeTimeIsNoTime) {
  struct Case {
    bool forInput;
    int milliseconds;
    FakeHost::Blocked blocked;
  } const cases[] = {
      {false, 250, {250, FakeHost::kClosed}},
      {false, -1, {0, FakeHost::kClosed}},  // a plain wait never means "for ever"
      {false, -40, {0, FakeHost::kClosed}},
      {true, 30, {30, FakeHost::kInput}},
      {true, kNoDeadline, {kNoDeadline, FakeHost::kInput}},
      {true, -40, {0, FakeHost::kInput}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.forInput ? "WaitForInput " : "Wait ") << c.milliseconds);
    FakeHost host;
    if (c.forInput) {
      host.WaitForInput(c.milliseconds);
    } else {
      host.Wait(c.milliseconds);
    }
    EXPECT_EQ(host.blocks, (std::vector<FakeHost::Blocked>{c.blocked}));
  }
}

TEST(HostPlatform, AfterTheCloseEveryKeyIsEscNoButtonIsDownAndNothingSounds) {
  FakeHost host;
  host.Type('a');
  host.Press(PointerLatch::kLeft);
  host.ToneOn(440);
  host.CloseNow();
  EXPECT_TRUE(host.CloseRequested());
  EXPECT_TRUE(host.KeyPressed());
  EXPECT_EQ(host.PeekKey(), std::nullopt);
  EXPECT_EQ(host.ReadKey(), key::kEsc);
  EXPECT_EQ(host.ReadKey(), key::kEsc);
  EXPECT_EQ(host.ReadMouse().buttons, 0);
  host.ToneOn(880);
  host.ToneOff();
  EXPECT_EQ(host.sounds, (std::vector<int>{440, 0}));

  // A close while a key is awaited ends the wait.
  FakeHost waiting;
  waiting.closeDuringSleep = true;
  EXPECT_EQ(waiting.ReadKey(), key::kEsc);
}

TEST(HostPlatform, TonesOutsideTheAudibleRangeAreSilence) {
  FakeHost host;
  for (int hertz : {440, 20000, 20001, 0, -5}) host.ToneOn(hertz);
  EXPECT_EQ(host.sounds, (std::vector<int>{440, 20000, 0, 0, 0}));
}

TEST(HostPlatform, TheTitleIsShownOnlyWhenItChanges) {
  FakeHost host;
  host.SetTitleHint("");  // as the window shows it already
  host.SetTitleHint("Enter or right click closes the box");
  host.SetTitleHint("Enter or right click closes the box");
  host.SetTitle("QUORIX lesson: Stealth (step 1 of 9)");
  host.SetTitleHint("");
  EXPECT_EQ(host.titles, (std::vector<std::string>{"QUORIX - Enter or right click closes the box",
                                                   "QUORIX lesson: Stealth (step 1 of 9) - Enter or right "
                                                   "click closes the box",
                                                   "QUORIX lesson: Stealth (step 1 of 9)"}));
  EXPECT_EQ(host.notes, (std::vector<std::string>{"Enter or right click closes the box",
                                                  "Enter or right click closes the box", ""}));
}

// A song takes many seconds; without a sound device the title says why
// nothing is heard, without flickering between the notes, and a drive's
// clicks or a refusal's beep do not count as a tune.
TEST(HostPlatform, ATuneNobodyHearsIsSaidInTheTitleUntilTheProgramWaitsForTheUser) {
  const auto tone = [](FakeHost& host, int hertz, int milliseconds) {
    host.ToneOn(hertz);
    host.Wait(milliseconds);
    host.ToneOff();
  };
  const std::string silent = "QUORIX (no sound)";
  const std::string tune = "QUORIX (no sound: a tune is playing)";
  struct Case {
    const char* name;
    bool heard;
    std::function<void(FakeHost&)> run;
    std::vector<std::string> titles;  // after the one that says there is no sound
  };
  const std::vector<Case> cases = {
      {"a song",
       false,
       [&](FakeHost& host) {
         tone(host, 250, 500);
         tone(host, 280, 1000);
         host.KeyPressed();  // a look is no wait for the user
         tone(host, 248, 1500);
         host.WaitForInput(500);
       },
       {tune, silent}},
      {"a song that is heard",
       true,
       [&](FakeHost& host) {
         tone(host, 250, 500);
         host.WaitForInput(kNoDeadline);
       },
       {}},
      {"drive clicks and a refusal's beep",
       false,
       [&](FakeHost& host) {
         tone(host, 80, 40);
         host.Wait(100);
         tone(host, 40, 20);
         tone(host, 500, 200);
         host.WaitForInput(kNoDeadline);
       },
       {}},
      {"a tone above the audible range", false, [&](FakeHost& host) { tone(host, 30000, 500); }, {}},
      {"a tone still on while the program waits",
       false,
       [&](FakeHost& host) {
         host.ToneOn(900);
         host.Wait(400);
         host.WaitForInput(10);
         host.ToneOff();
         host.keysDuringSleep = {'x'};
         host.ReadKey();
       },
       {tune, silent}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeHost host;
    host.heard = c.heard;
    if (!c.heard) host.SetSilent();
    host.titles.clear();
    c.run(host);
    EXPECT_EQ(host.titles, c.titles);
  }
}

}  // namespace
}  // namespace quorix::platform
