// What a virus does at every fifth activation: the hard disk wiped on a
// black day or one of its files deleted, the sneeze, the cake request.
#include <string>

#include "base/run_flags.h"
#include "fsys/file_system.h"
#include "fsys/paths.h"
#include "fsys/sim_dir.h"
#include "fsys/sim_disk.h"
#include "fsys/sim_file.h"
#include "gui/console_window.h"
#include "platform/platform.h"
#include "virus/engine.h"
#include "virus/pick_random_file.h"

namespace quorix::virus {
namespace {

// The 1st of April, or a Friday the 13th.
bool IsBlackDay(const fsys::SimCalendarDate& date) {
  return (date.month == 4 && date.day == 1) || (date.weekday == 5 && date.day == 13);
}

// C:\DOS\FORMAT.COM, with the "." also before an empty extension.
std::string DeletedPath(const fsys::SimDir& directory, const fsys::SimFile& file) {
  std::string path = "C:" + fsys::FullPath(directory);
  if (path != "C:\\") path += '\\';
  return path + file.name.base + "." + file.name.ext;
}

}  // namespace

void Engine::Damage(DamageKind kind) {
  switch (kind) {
    case DamageKind::HardDisk:
      HardDiskDamage();
      break;
    case DamageKind::AnnoyingOutput:
      AnnoyingOutput();
      break;
    case DamageKind::AnnoyingInput:
      AnnoyingInput();
      break;
    default:  // a value outside the kinds
      break;
  }
}

void Engine::HardDiskDamage() {
  if (!machine_.fs.hardDisk) return;
  if (IsBlackDay(machine_.fs.SimDate())) {
    WipeHardDisk();
  } else if (ActiveHas(VirusDamage::DataFileDamage)) {
    DeleteRandomFile();
  }
}

void Engine::WipeHardDisk() {
  auto& fs = machine_.fs;
  TraceMessage("", "Virus damage:", "Hard disk delete");
  machine_.console.WriteLine("hang on for a moment ...");
  if (fs.GuardCheck(fsys::WriteKind::FormatHardDisk, "")) return;
  HardDiskFlicker(5);
  machine_.console.WriteLine("(doing just a little cleanup on your harddisk)");
  HardDiskFlicker(20);
  fs.SetDriveLight(fs.hardDisk.get(), false);

  // Whoever still holds a record of the tree (the running program, its
  // directory) keeps it; the directories learn that they are off the disk.
  fs.hardDisk->WipeTree();
}

void Engine::DeleteRandomFile() {
  auto& fs = machine_.fs;
  const auto victim = PickRandomFile(machine_.platform, *fs.hardDisk, "*.*", false);
  if (!victim) return;
  const std::string path = DeletedPath(*victim->directory, *victim->file);
  TraceMessage("", "Virus damage:", "delete " + path);
  if (fs.GuardCheck(fsys::WriteKind::DeleteFiles, path)) return;
  victim->file->SetAttributes(0);
  if (!fs.DeleteFile(*victim->file, *victim->directory)) return;  // a write-protected hard disk
  fs.SetDriveLight(fs.hardDisk.get(), true);
  machine_.platform.Wait(200);
  fs.SetDriveLight(fs.hardDisk.get(), false);
}

void Engine::AnnoyingOutput() {
  TraceMessage("", "Virus damage:", "Annoying output to screen");
  auto& console = machine_.console;
  auto& platform = machine_.platform;
  console.ClearWindow();
  platform.Wait(800);
  struct Line {
    const char* text;
    int waitMs;
  };
  for (const Line line : {Line{"HAA ...", 600}, Line{"HAAA ...", 600}, Line{"HAAAA ...", 400},
                          Line{"HATSCHI !!!", 800}, Line{"(danke)", 400}}) {
    console.WriteLine(line.text);
    platform.Wait(line.waitMs);
  }
}

void Engine::AnnoyingInput() {
  TraceMessage("", "Virus damage:", "Annoying input request");
  auto& console = machine_.console;
  auto& platform = machine_.platform;
  std::string answer;
  do {
    console.WriteText("I AM HUNGRY ... ");
    platform.Wait(800);
    console.WriteText("  GIVE ME A CAKE > ");
    answer.clear();
    console.ReadLine(answer, gui::Remember::No);
    // A menu command or the closing window ends the damage at once.
    if (machine_.flags.Interrupted() || platform.CloseRequested()) return;
    platform.Wait(600);
  } while (answer != "cake");
  for (int i = 0; i < 6; ++i) {
    console.WriteText("<smack>  ");
    platform.Wait(200);
  }
  platform.Wait(400);
  console.WriteLine("<gulp>");
  platform.Wait(200);
}

void Engine::HardDiskFlicker(int n) {
  auto& fs = machine_.fs;
  auto& platform = machine_.platform;
  for (int i = 0; i <= n; ++i) {
    fs.SetDriveLight(fs.hardDisk.get(), true);
    platform.Wait(50 + static_cast<int>(platform.Random(100)));
    fs.SetDriveLight(fs.hardDisk.get(), false);
    platform.Wait(30 + static_cast<int>(platform.Random(60)));
  }
}

}  // namespace quorix::virus
