#pragma once

#include "base/notifications.h"
#include "gui/text_page.h"
#include "help/page_builder.h"
#include "platform/text_output.h"
#include "shell/info/info_topic.h"

namespace quorix {
class Lab;
}
namespace quorix::fsys {
class SimDisk;
}
namespace quorix::gui {
class PagedTextWindow;
}

namespace quorix::shell {

// What the Info window shows: the status and file tree of a disk, the
// programs in main memory, the features of the chosen virus or the advice on
// removing it, as a chain of pages of which the window shows one. It listens
// to the simulation and rebuilds its topic after every change that concerns
// it while the window is open: a disk on the page the user had turned to (or
// the last one when the list became shorter), every other topic from page 1.
class InfoWindowContents : public Notifications {
 public:
  // The text output takes the message about a corrupted information file.
  InfoWindowContents(Lab& lab, gui::PagedTextWindow& window, platform::TextOutput& textOutput);
  InfoWindowContents(const InfoWindowContents&) = delete;
  InfoWindowContents& operator=(const InfoWindowContents&) = delete;

  // The Info menu's items: the window's title, then its topic from page 1.
  void ShowVirus();
  void ShowRemovalAdvice();
  void ShowMemory();
  void ShowDisk(int number);  // 0 the hard disk, 1 to 5 a floppy

  // The topics, built under the title the window has. Nothing while a menu
  // event is pending, when the work in hand gives way. A disk is shown from
  // the page asked for; the other topics from page 1, where their heading is.
  void DiskInfo(fsys::SimDisk& disk, int page);
  void MemoryInfo();
  void RemovalAdvice();
  // The chosen virus's description, or what viruses do when none is chosen.
  void VirusInfo();

  // Rebuilds the topic shown when the change concerns it.
  void Changed(const Notice& notice) override;

  // The window's U (-1) and D (+1) buttons; the first and the last page stay.
  void TurnPage(int delta);
  // The close box hid the window: its pages are released.
  void Closed();
  // A left click below the menu bar: the window's U and D buttons turn the
  // page, its close box hides it and releases the pages. Nothing while it is
  // hidden.
  void ServeButtons();

  // None while there are no pages.
  const gui::TextPage* ShownPage() const { return shown_; }
  int ShownNumber() const { return shown_ != nullptr ? shown_->number : 0; }
  int PageCount() const { return pageCount_; }
  const gui::PagedTextWindow& Window() const { return window_; }

 private:
  // The disk of an InfoTopic::Disk: 0 the hard disk, 1 to 5 a floppy.
  fsys::SimDisk* ShownDisk() const;
  // Ends a topic built with the builder; the page count is the last page's number.
  void Finish(int page);
  // The window shows page `page` of the chain (the last one if there are fewer).
  void Show(int page);

  Lab& lab_;
  gui::PagedTextWindow& window_;
  platform::TextOutput& textOutput_;
  gui::TextPageChain pages_;
  help::PageBuilder builder_{pages_};
  gui::TextPage* shown_ = nullptr;
  int pageCount_ = 0;
  InfoTopic topic_ = InfoTopic::None;  // set with the title
  int diskNumber_ = 0;                 // for InfoTopic::Disk
};

}  // namespace quorix::shell
