#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fsys/file_system.h"
#include "gui/console_window.h"
#include "memory/memory.h"
#include "virus/engine_test_lab.h"

namespace quorix::tools::testing {

using quorix::testing::TestVirus;
using virus::VirusEntry;
using VF = virus::VirusFeature;
using Rows = std::vector<std::string>;

// A lab at the prompt C:\> for running the tools as a student types them:
// Trace Mode off until a test turns it on, a virus planted through the engine.
class ToolLab : public virus::testing::EngineLab {
 public:
  ToolLab() { lab.trace.SetTraceMode(false); }

  // What the console shows once the line has run, from a cleared window:
  // the progress texts that later ones overwrote are gone, as on the screen.
  Rows Screen(std::string line) {
    auto& console = lab.console();
    console.ClearWindow();
    Type(std::move(line));
    Rows shown;
    for (int row = 1; row < console.CursorRow(); ++row)
      shown.emplace_back(gui::WithoutTrailingBlanks(console.RowText(row)));
    if (!shown.empty() && shown.back().empty()) shown.pop_back();
    return shown;
  }

  // Trace Mode on; every box is closed with Enter as it comes.
  void TraceOn() {
    lab.trace.SetTraceMode(true);
    AnswerEveryQuestion("");
  }

  // A program virus that infects COM files and adds 500 bytes, planted on SONG.COM.
  const VirusEntry& PlantComVirus(std::string name = "Comvirus") {
    return Plant(TestVirus(std::move(name), {VF::ComInfector}, 500), File("\\", "SONG.COM"));
  }
  // A boot virus, planted on the hard disk's boot sector.
  const VirusEntry& PlantBootVirus() {
    return Plant(TestVirus("Bootvirus", {VF::HardDiskBootInfector}, virus::SizeNotApplicable), nullptr);
  }
  // A resident stealth virus: planted on SONG.COM, which then runs once.
  const VirusEntry& PlantResidentStealthVirus() {
    const VirusEntry& entry = Plant(TestVirus("Stealthy", {VF::Stealth, VF::Resident, VF::ComInfector}, 600),
                                    File("\\", "SONG.COM"));
    Type("SONG");
    return entry;
  }
  // The user-defined virus "UVO" as the catalogue holds it, planted on SONG.COM.
  const VirusEntry& PlantUserVirus() {
    auto& user = lab.catalogue().UserVirus();
    engine().PlantVirus(user, hardDisk(), File("\\", "SONG.COM").get());
    return user;
  }

  // Every disk with its free space, boot marks and files with their marks:
  // two equal texts mean nothing on the disks changed.
  std::string Disks() {
    std::string text = DiskText(hardDisk());
    for (int n = 1; n <= 5; ++n) text += DiskText(*fs().Floppy(n));
    return text;
  }

  bool Resident(std::string_view entry) { return lab.memory().IsResidentLoaded(entry); }

 private:
  static std::string DiskText(const fsys::SimDisk& disk) {
    std::string text =
        disk.Label() + " free " + std::to_string(disk.FreeBytes()) + (disk.BootInfected() ? " boot" : "") +
        (disk.BootChecksumRecorded() ? " bootsum" : "") + (disk.DirVirusInfected() ? " dirvirus" : "") + "\n";
    fsys::ForEachFile(*disk.root, [&](const fsys::SimFile& file) {
      text += " " + fsys::FullName(file.name) + " " + std::to_string(file.TotalSize()) +
              (file.Infected() ? " infected" : "") + (file.selfChecked ? " signed" : "") +
              (file.checksumRecorded ? " sum" : "") + (file.readOnly ? " R" : "") + "\n";
    });
    return text;
  }
};

// Whether the rows hold this one.
inline bool HasRow(const Rows& rows, std::string_view row) {
  for (const auto& r : rows)
    if (r == row) return true;
  return false;
}

}  // namespace quorix::tools::testing
