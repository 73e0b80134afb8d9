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
#include "virus/engine.h"

namespace quorix::shell {
namespace {

// The hourglass shows while a topic is read or generated.
class HourglassWhile {
 public:
  explicit HourglassWhile(gui::Mouse& mouse) : mouse_(mouse) { mouse_.SetMouseCursor(gui::HourglassCursor); }
  ~HourglassWhile() { mouse_.SetMouseCursor(gui::ArrowCursor); }
  HourglassWhile(const HourglassWhile&) = delete;
  HourglassWhile& operator=(const HourglassWhile&) = delete;

 private:
  gui::Mouse& mouse_;
};

bool AnyDiskInfected(const fsys::FileSystem& fs) {
  if (fs.hardDisk && fs.hardDisk->DiskInfected()) return true;
  for (int n = 1; n <= 5; ++n) {
    if (const fsys::SimDisk* floppy = fs.Floppy(n); floppy != nullptr && floppy->DiskInfected()) return true;
  }
  return false;
}

}  // namespace

InfoWindowContents::InfoWindowContents(Lab& lab, gui::PagedTextWindow& window, std::ostream& textOutput)
    : lab_(lab), window_(window), textOutput_(textOutput) {}

void InfoWindowContents::ShowVirus() { VirusInfo(); }

void InfoWindowContents::ShowRemovalAdvice() {
  window_.SetTitle(info_topic::kRemoveVirus);
  RemovalAdvice();
}

void InfoWindowContents::ShowMemory() {
  window_.SetTitle(info_topic::kMainMemory);
  MemoryInfo();
}

void InfoWindowContents::ShowDisk(int number) {
  fsys::SimDisk* disk = number == 0 ? lab_.fs().hardDisk.get() : lab_.fs().Floppy(number);
  if (disk == nullptr) return;
  window_.SetTitle(number == 0 ? std::string(info_topic::kHardDisk) : FloppyTitle(number));
  DiskInfo(*disk, 1);
}

void InfoWindowContents::DiskInfo(fsys::SimDisk& disk, int page) {
  if (lab_.flags.eventPending) return;
  builder_.StartInfoPages();
  AddDiskStatus(builder_, disk);
  // A last page that nothing was written to is not shown.
  if (!builder_.LastPageFull()) builder_.ClearRestOfPage();
  Finish(page);
}

void InfoWindowContents::MemoryInfo(int page) {
  builder_.StartInfoPages();
  auto& memory = lab_.memory();
  bool any = false;
  for (std::string name = memory.FirstResident(); !name.empty(); name = memory.NextResident()) {
    builder_.AddInfoLine(name);
    any = true;
  }
  if (!any) builder_.AddInfoLine("The memory is empty");
  builder_.ClearRestOfPage();
  Finish(page);
}

void InfoWindowContents::RemovalAdvice(int page) {
  if (lab_.flags.eventPending) return;
  const virus::VirusEntry* current = lab_.catalogue().CurrentVirus();
  if (current == nullptr || !AnyDiskInfected(lab_.fs())) {
    {
      HourglassWhile hourglass(lab_.mouse);
      pageCount_ = help::LoadInfoTopic(lab_.dataFiles(), help::kProtectionTopic, pages_, textOutput_);
    }
    Show(page);
    return;
  }
  InfectionState state;
  state.fileVirus = current->IsProgramVirus();
  state.bootVirus = current->IsBootVirus();
  state.inMemory = lab_.virus().IsResident() || lab_.virus().InterpreterInfected();
  state.insertedFloppy = lab_.fs().FloppyNumber(lab_.fs().drives.DiskIn('A'));
  builder_.StartInfoPages();
  AddRemovalSteps(builder_, lab_, state);
  builder_.ClearRestOfPage();
  Finish(page);
}

void InfoWindowContents::VirusInfo(int page) {
  const virus::VirusEntry* current = lab_.catalogue().CurrentVirus();
  {
    HourglassWhile hourglass(lab_.mouse);
    pageCount_ = current != nullptr
                     ? help::BuildVirusInfo(*current, pages_)
                     : help::LoadInfoTopic(lab_.dataFiles(), help::kFeaturesTopic, pages_, textOutput_);
  }
  window_.SetTitle(current != nullptr ? std::string(info_topic::kVirusPrefix) + current->name
                                      : std::string(info_topic::kViruses));
  Show(page);
}

void InfoWindowContents::Finish(int page) {
  pageCount_ = builder_.PageCount();
  Show(page);
}

void InfoWindowContents::Show(int page) {
  shown_ = pages_.First();
  if (shown_ == nullptr) return;  // a topic that is not in the file: nothing new to show
  for (int n = 1; n < page && shown_->next != shown_; ++n) shown_ = shown_->next;
  window_.LoadPage(*shown_);
  window_.ShowPage(shown_->number, pageCount_);
}

void InfoWindowContents::RefreshInfo(std::string_view topic) {
  if (!window_.Visible()) return;
  const std::string title = window_.Title();
  if (!TitleConcerns(title, topic)) return;
  const int page = ShownNumber() > 0 ? ShownNumber() : 1;
  if (title == info_topic::kMainMemory) {
    MemoryInfo(page);
  } else if (title == info_topic::kRemoveVirus) {
    RemovalAdvice(page);
  } else if (title == info_topic::kHardDisk) {
    DiskInfo(*lab_.fs().hardDisk, page);
  } else if (const int floppy = FloppyOfTitle(title); floppy != 0) {
    if (fsys::SimDisk* disk = lab_.fs().Floppy(floppy)) DiskInfo(*disk, page);
  } else {
    VirusInfo(page);
  }
}

void InfoWindowContents::RefreshDiskInfo(std::string_view kind) {
  if (kind == info_topic::kHardDisk) {
    RefreshInfo(info_topic::kHardDisk);
  } else if (kind == info_topic::kFloppyKind) {
    const int inserted = lab_.fs().FloppyNumber(lab_.fs().drives.DiskIn('A'));
    if (inserted != 0) RefreshInfo(FloppyTitle(inserted));
  }
}

void InfoWindowContents::TurnPage(int delta) {
  if (shown_ == nullptr || !window_.Visible()) return;
  if (delta > 0) shown_ = shown_->next;
  if (delta < 0) shown_ = shown_->prev;
  window_.LoadPage(*shown_);
  window_.ShowPage(shown_->number, pageCount_);
}

void InfoWindowContents::Closed() {
  shown_ = nullptr;
  pageCount_ = 0;
  help::FreePages(pages_);
}

void InfoWindowContents::ServeButtons() {
  if (!window_.Visible()) return;
  const int delta = window_.HandleClick();
  if (delta != 0) {
    TurnPage(delta);
  } else if (!window_.Visible()) {
    Closed();
  }
}

}  // namespace quorix::shell
