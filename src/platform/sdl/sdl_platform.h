#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/host_platform.h"

namespace quorix::platform {

// No window could be opened (no display, no video driver). The message says
// why, in SDL's words.
class WindowUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The real outside world: a resizable window that shows the 640 x 350 screen
// stretched to the 4:3 of the old monitor, keyboard and mouse from its
// events, the loudspeaker as a square wave, the system clock.
//
// Waits read the window's events and sleep on the display until input or
// their deadline, so an idle program costs no processor time; a question
// between waits reads them again only when the last read is some
// milliseconds old. The screen is presented before a wait sleeps, and only
// when it, the cursor or the window changed.
class SdlPlatform : public HostPlatform {
 public:
  SdlPlatform();  // throws WindowUnavailable
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  void AttachScreen(const Framebuffer* screen) override;
  // Printed on standard output, one line each, once PrintDescriptions was
  // called (quorix --describe): a terminal's screen reader follows the window.
  void Describe(std::string_view text) override;
  SavedDocument SaveDocument(std::string_view name, std::string_view text) override;
  // Found in the data search order (DataSearchOrder).
  std::unique_ptr<DataFiles> OpenDataFiles() override;

  // For a lesson played in the window: the pointer drawn where the lesson's
  // hand moves it (until the host pointer moves again).
  void ShowPointerAt(int x, int y);
  void PrintDescriptions() { printDescriptions_ = true; }

  // Laboratories are NAME.qlab files in QUORIX/ among the user's documents.
  std::string SaveLaboratory(std::string_view name, std::string_view text) override;
  std::vector<std::string> SavedLaboratories() override;
  LaboratoryRead ReadLaboratory(std::string_view name) override;

 private:
  void Poll() override;
  void Block(int milliseconds, Until until) override;
  bool Sound(int hertz) override;
  void ShowTitle(const WindowTitle& title) override;

  struct State;
  std::unique_ptr<State> state_;
  bool printDescriptions_ = false;
};

}  // namespace quorix::platform
