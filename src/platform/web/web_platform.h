#pragma once

#include <memory>
#include <string>

#include "platform/host_platform.h"

namespace quorix::platform {

// The outside world in a browser page (Emscripten): the 640 x 350 screen on
// the page's <canvas id="screen"> (the page scales it to 4:3 with sharp
// pixels), keyboard and mouse from html5.h callbacks translated as in the
// window, the loudspeaker as a Web Audio square wave, the host clock.
//
// A wait yields to the browser (ASYNCIFY): the page stays responsive, events
// arrive, and a wait for input ends as soon as an event comes, so an idle page
// costs next to nothing. The picture is put on the canvas before each yield,
// only when the screen or the cursor changed, and only the changed rows.
// The laboratories the page keeps for the program, by how they came.
enum class PageLaboratory { Chosen = 0, Dropped = 1, Address = 2 };
// The page's laboratory of that kind, taken (the page forgets it); none while it keeps none.
std::optional<LaboratoryFile> TakePageLaboratory(PageLaboratory kind);

class WebPlatform : public HostPlatform {
 public:
  WebPlatform();
  ~WebPlatform() override;
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  // From the page (a test, or a Quit outside the program): behave as a closed window.
  void RequestClose();
  // For a lesson played in the page: the pointer drawn where the lesson's
  // hand moves it (until the host pointer moves again).
  void ShowPointerAt(int x, int y);

  void AttachScreen(const Framebuffer* screen) override;
  // Into the page's live region (role="log"), which keeps the last entries.
  void Describe(std::string_view text) override;
  // Save downloads NAME.qlab; Open shows the browser's file chooser; a file
  // dropped on the page is offered.
  std::string SaveLaboratory(std::string_view name, std::string_view text) override;
  std::vector<std::string> SavedLaboratories() override;
  LaboratoryRead ReadLaboratory(std::string_view name) override;
  bool ChoosesLaboratory() const override { return true; }
  std::optional<LaboratoryFile> TakeOfferedLaboratory() override;
  bool LaboratoryOffered() const override;
  SavedDocument SaveDocument(std::string_view name, std::string_view text) override;
  // By bare name from the current folder, the root of the page's memory,
  // where the build packs them.
  std::unique_ptr<DataFiles> OpenDataFiles() override;

 private:
  struct State;  // with the page's event callbacks

  void Poll() override;
  void Block(int milliseconds, Until until) override;
  bool Sound(int hertz) override;
  void ShowTitle(const WindowTitle& title) override;

  std::unique_ptr<State> state_;
};

}  // namespace quorix::platform
