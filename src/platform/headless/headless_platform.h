#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "platform/random.h"

namespace quorix::platform {

// A run stopped because it went past its bound of virtual time or of polls
// without progress; the message says which.
class RunawayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The platform without a window: a virtual clock (a wait passes at once and
// advances the clock; every poll advances it by a small step so that polling
// loops progress), scripted keys and mouse steps consumed in order as the
// program asks for input, a log of tones, and no sound or window at all.
//
// When the queued input is used up and the input source has nothing more,
// the platform raises CloseRequested; from then on every key read gives Esc
// and no button is down.
class HeadlessPlatform : public Platform {
 public:
  // What Reseed does: seed from the virtual clock, as the window seeds from
  // its own, or nothing, so that a run's draws follow from its seed alone
  // however its time passes (a lesson plays the same at any pace).
  enum class Reseeding { FromTheClock, KeepsTheSequence };

  struct Options {
    HostDateTime start{1992, 6, 1, 1, 9, 0, 0, 0};  // Monday, 1 June 1992, 09:00:00
    std::uint64_t seed = 1;
    Reseeding reseed = Reseeding::FromTheClock;
    std::ostream* toneLog = nullptr;      // "[tone] F Hz D ms" lines when set
    std::ostream* describeLog = nullptr;  // "[describe] TEXT" lines when set
    std::int64_t maxVirtualMs = 48LL * 3600 * 1000;
    std::int64_t maxPollsWithoutProgress = 5'000'000;
    // Where saved laboratories go: a folder a test names, else memory.
    std::optional<std::filesystem::path> laboratoryFolder = std::nullopt;
  };

  HeadlessPlatform();
  explicit HeadlessPlatform(Options options);
  ~HeadlessPlatform() override;

  // Scripted input. Keys are consumed by KeyPressed/ReadKey; a mouse step
  // takes effect only after the program has read the mouse since the step
  // before (and then waited or looked at the keyboard, so that the several
  // reads of one check all see the same step); a key queued after mouse steps
  // waits until the last of them has been seen. A wait lets the time pass
  // with no input. RequestClose raises CloseRequested once the input queued
  // before it is used up.
  void PushKey(int code);
  void PushExtendedKey(int scanCode);     // 0, then the scan code
  void PushText(std::string_view cp437);  // each byte as one key
  void PushMouse(int x, int y, std::uint8_t buttons);
  void PushWheel(int x, int y, int notches);  // no button down, + away from the user
  void PushWait(int milliseconds);
  void RequestClose();
  // A laboratory arrives from outside now, as a file dropped on the page does.
  void OfferLaboratory(LaboratoryFile file);
  // The laboratories saved in memory (none with a laboratory folder).
  const std::map<std::string, std::string>& LaboratoriesInMemory() const;

  // Asked whenever the program wants input and nothing is queued; it may
  // queue more and returns false when no more input will ever come. A source
  // may also return true and queue nothing yet: a look at the input then
  // finds none, and the source is asked again at the next call.
  void SetInputSource(std::function<bool()> refill);
  // During a call of the source: whether the program asks for the user (it
  // looks at the keyboard or waits for input) rather than only reading the
  // mouse, as it does in the middle of its work too.
  bool AsksForUser() const;

  std::int64_t ElapsedMs() const;
  void SetClock(const HostDateTime& now);  // the host clock jumps; virtual time goes on from there
  const Framebuffer* AttachedScreen() const;
  bool MouseCursorVisible() const;
  const CursorShape& MouseCursor() const;  // the shape last selected
  std::string Title() const;               // what a window's title would say
  MouseState CurrentMouse() const;
  // The documents saved so far (name, text), kept in memory: nothing is written.
  const std::vector<std::pair<std::string, std::string>>& SavedDocuments() const;
  // Every text Describe was given, in order; each also goes to the describe
  // log of the options when one is set.
  const std::vector<std::string>& Described() const;

  // Platform
  void AttachScreen(const Framebuffer* screen) override;
  bool KeyPressed() override;
  int ReadKey() override;
  std::optional<int> PeekKey() override;
  MouseState ReadMouse() override;
  void ShowMouseCursor(bool visible) override;
  void SetMouseRange(int minX, int maxX, int minY, int maxY) override;
  void SetMouseCursor(const CursorShape& shape) override;
  void SetTitleHint(std::string_view hint) override;
  void Describe(std::string_view text) override;
  void ToneOn(int hertz) override;
  void ToneOff() override;
  void Wait(int milliseconds) override;
  void WaitForInput(int milliseconds) override;
  HostDateTime Now() override;
  std::uint32_t Random(std::uint32_t bound) override;
  void Reseed() override;
  bool CloseRequested() override;
  // As the programs find them (DataSearchOrder); a test that needs others hands its own to the lab.
  std::unique_ptr<DataFiles> OpenDataFiles() override;
  std::string SaveLaboratory(std::string_view name, std::string_view text) override;
  std::vector<std::string> SavedLaboratories() override;
  LaboratoryRead ReadLaboratory(std::string_view name) override;
  std::optional<LaboratoryFile> TakeOfferedLaboratory() override;
  bool LaboratoryOffered() const override;
  SavedDocument SaveDocument(std::string_view name, std::string_view text) override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace quorix::platform
