/*
 * Builds the topics of the Info window as a chain of pages and shows one page at a time. Each
 * topic fills the chain, either through the page builder or by a loader from the help code, sets
 * the page count and ends in Show, which picks the page to draw. Changed runs the same routines
 * again for the topic remembered in topic_. The page on show is a bare pointer into the chain, so
 * it has to be set anew after every rebuild and cleared when the pages are freed.
 */
#include "shell/info/info_window_contents.h"

#include <string>

#include "fsys/file_system.h"
#include "gui/mouse.h"
#include "gui/paged_text_window.h"
#include "help/info_topics.h"
#include "help/virus_info.h"
#include "lab/lab.h"
#include "memory/memory.h"
#include "shell/info/disk_listing.h"
#include "shell/info/info_topic.h"
#include "shell/info/removal_advice.h"
#include "virus/observation.h"

namespace quorix::shell {
namespace {

// The hourglass shows while a topic is read or generated.
class HourglassWhile {
 public:
  explicit HourglassWhile(gui::Mouse& mouse) : mouse_(mouse) { mouse_.SetMouseCursor(gui::HourglassCursor); }
  // The arrow comes back on every way out of the scope, whatever pointer was showing before.
  ~HourglassWhile() { mouse_.SetMouseCursor(gui::ArrowCursor); }
  HourglassWhile(const HourglassWhile&) = delete;
  HourglassWhile& operator=(const HourglassWhile&) = delete;

 private:
  gui::Mouse& mouse_;
};

// Decides between concrete removal steps and the general protection topic: one infected disk, hard
// or floppy, is enough. Empty places are skipped.
bool AnyDiskInfected(const fsys::FileSystem& fs) {
  if (fs.hardDisk && fs.hardDisk->DiskInfected()) return true;
  for (int n = 1; n <= 5; ++n) {
    if (const fsys::SimDisk* floppy = fs.Floppy(n); floppy != nullptr && floppy->DiskInfected()) return true;
  }
  return false;
}

}  // namespace

InfoWindowContents::InfoWindowContents(Lab& lab, gui::PagedTextWindow& window,
                                       platform::TextOutput& textOutput)
    : lab_(lab), window_(window), textOutput_(textOutput) {}

void InfoWindowContents::ShowVirus() { VirusInfo(); }

void InfoWindowContents::ShowRemovalAdvice() {
  window_.SetTitle("remove virus");
  topic_ = InfoTopic::RemovalAdvice;
  RemovalAdvice();
}

void InfoWindowContents::ShowMemory() {
  window_.SetTitle("Main Memory");
  topic_ = InfoTopic::MainMemory;
  MemoryInfo();
}

void InfoWindowContents::ShowDisk(int number) {
  fsys::SimDisk* disk = number == 0 ? lab_.fs().hardDisk.get() : lab_.fs().Floppy(number);
  // Tested before the title and topic change, so a missing disk leaves the window as it was.
  if (disk == nullptr) return;
  window_.SetTitle(number == 0 ? std::string("Hard disk") : FloppyTitle(number));
  topic_ = InfoTopic::Disk;
  diskNumber_ = number;
  DiskInfo(*disk, 1);
}

// The topic is checked first because diskNumber_ keeps its last value when another topic follows.
// The disk is looked up again on each call, not kept as a pointer.
fsys::SimDisk* InfoWindowContents::ShownDisk() const {
  if (topic_ != InfoTopic::Disk) return nullptr;
  return diskNumber_ == 0 ? lab_.fs().hardDisk.get() : lab_.fs().Floppy(diskNumber_);
}

void InfoWindowContents::DiskInfo(fsys::SimDisk& disk, int page) {
  // Returns before the builder starts, so the pages already there stay as they are.
  if (lab_.flags.eventPending) return;
  builder_.StartInfoPages();
  AddDiskStatus(builder_, disk);
  // A last page that nothing was written to is not shown.
  if (!builder_.LastPageFull()) builder_.ClearRestOfPage();
  Finish(page);
}

void InfoWindowContents::MemoryInfo() {
  builder_.StartInfoPages();
  auto& memory = lab_.memory();
  bool any = false;
  // FirstResident starts the walk and NextResident carries it on; an empty name ends it.
  for (std::string name = memory.FirstResident(); !name.empty(); name = memory.NextResident()) {
    builder_.AddInfoLine(name);
    any = true;
  }
  if (!any) builder_.AddInfoLine("The memory is empty");
  builder_.ClearRestOfPage();
  Finish(1);
}

void InfoWindowContents::RemovalAdvice() {
  if (lab_.flags.eventPending) return;
  const virus::VirusEntry* current = lab_.catalogue().CurrentVirus();
  // Without a chosen virus or an infected disk there is nothing to remove, so the protection topic
  // is read from the data files instead.
  if (current == nullptr || !AnyDiskInfected(lab_.fs())) {
    {
      // The inner block ends the hourglass before the page is shown.
      HourglassWhile hourglass(lab_.mouse);
      pageCount_ = help::LoadInfoTopic(lab_.dataFiles(), help::kProtectionTopic, pages_, textOutput_);
    }
    Show(1);
    return;
  }
  InfectionState state;
  state.fileVirus = current->IsProgramVirus();
  state.bootVirus = current->IsBootVirus();
  state.inMemory = lab_.virusObservation().InMemory();
  // Becomes 0 when drive A: is empty, which the removal steps take as nothing to remove.
  state.insertedFloppy = lab_.fs().FloppyNumber(lab_.fs().drives.DiskIn('A'));
  builder_.StartInfoPages();
  AddRemovalSteps(builder_, lab_, state);
  builder_.ClearRestOfPage();
  Finish(1);
}

// The virus is looked up afresh each time, so the same routine serves a new choice and the change
// back to none. Title and topic are set after the text is there, but before it is drawn.
void InfoWindowContents::VirusInfo() {
  const virus::VirusEntry* current = lab_.catalogue().CurrentVirus();
  {
    HourglassWhile hourglass(lab_.mouse);
    pageCount_ = current != nullptr
                     ? help::BuildVirusInfo(*current, pages_)
                     : help::LoadInfoTopic(lab_.dataFiles(), help::kFeaturesTopic, pages_, textOutput_);
  }
  window_.SetTitle(current != nullptr ? "Virus: " + current->name : std::string("Viruses"));
  topic_ = InfoTopic::Virus;
  Show(1);
}

void InfoWindowContents::Finish(int page) {
  pageCount_ = builder_.PageCount();
  Show(page);
}

void InfoWindowContents::Show(int page) {
  // The old pointer may refer to a page of the previous topic, so the walk starts from the head of
  // the chain.
  shown_ = pages_.First();
  if (shown_ == nullptr) return;  // a topic that is not in the file: nothing new to show
  // The last page is its own next, which stops the walk early: page 5 of a chain of 3 ends on page
  // 3.
  for (int n = 1; n < page && shown_->next != shown_; ++n) shown_ = shown_->next;
  window_.LoadPage(*shown_);
  window_.ShowPage(shown_->number, pageCount_);
}

void InfoWindowContents::Changed(const Notice& notice) {
  if (!window_.Visible()) return;
  fsys::SimDisk* disk = ShownDisk();
  // The disk is looked up before this test because the notice carries a disk too, and the two must
  // be the same one.
  if (!NoticeConcerns({topic_, disk}, notice)) return;
  switch (topic_) {
    case InfoTopic::MainMemory:
      MemoryInfo();
      break;
    case InfoTopic::RemovalAdvice:
      RemovalAdvice();
      break;
    case InfoTopic::Virus:
      VirusInfo();
      break;
    // The disk cannot be null here, as NoticeConcerns accepts this topic only with a disk. The
    // page number is read before the rebuild replaces shown_.
    case InfoTopic::Disk:
      // The file tree keeps the page the user turned to.
      DiskInfo(*disk, ShownNumber() > 0 ? ShownNumber() : 1);
      break;
    case InfoTopic::None:
      break;
  }
}

void InfoWindowContents::TurnPage(int delta) {
  if (shown_ == nullptr || !window_.Visible()) return;
  // No bounds test is needed: the last page's next and the first page's prev lead back to the page
  // itself.
  if (delta > 0) shown_ = shown_->next;
  if (delta < 0) shown_ = shown_->prev;
  window_.LoadPage(*shown_);
  window_.ShowPage(shown_->number, pageCount_);
}

void InfoWindowContents::Closed() {
  // Dropped together with the pages it points into; TurnPage then does nothing until a topic is
  // shown again.
  shown_ = nullptr;
  pageCount_ = 0;
  help::FreePages(pages_);
}

void InfoWindowContents::ServeButtons() {
  if (!window_.Visible()) return;
  const int delta = window_.HandleClick();
  // A delta of 0 also stands for a click that hit no button, so only a window that was visible
  // before and is hidden now counts as closed.
  if (delta != 0) {
    TurnPage(delta);
  } else if (!window_.Visible()) {
    Closed();
  }
}

}  // namespace quorix::shell
