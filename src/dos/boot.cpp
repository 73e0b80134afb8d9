// Switching the simulated PC on, resetting it and switching it off.
#include "dos/boot.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "dos/dos.h"
#include "fsys/file_system.h"
#include "lab/lab.h"
#include "memory/memory.h"
#include "shell/console.h"
#include "virus/engine.h"

namespace quorix::dos {
namespace {

constexpr int kMemorySteps = 32;
constexpr int kMemoryStepKb = 20;  // 32 steps up to 640 KB
constexpr int kMemoryStepMs = 50;
constexpr int kAfterMemoryMs = 600;
constexpr int kRetryLightMs = 600;
constexpr int kHardDiskNoiseSteps = 13;
constexpr int kFloppyNoiseSteps = 5;
constexpr std::string_view kBootSector = "Boot sector";

void Light(Lab& lab, char letter, bool on) { lab.notify().DriveLight(letter, on); }

void Wait(Lab& lab, int milliseconds) { lab.platform.Wait(milliseconds); }

void ShowMemoryCount(Lab& lab) {
  auto& console = lab.console();
  for (int i = 1; i <= kMemorySteps; ++i) {
    char count[16];
    std::snprintf(count, sizeof count, "%4d", kMemoryStepKb * i);
    console.SetCursor(3, 3);
    console.WriteLine(std::string("  Memory size : ") + count);
    Wait(lab, kMemoryStepMs);
  }
}

void LightShow(Lab& lab) {
  Light(lab, 'A', true);
  Wait(lab, 1000);
  Light(lab, 'C', true);
  Wait(lab, 200);
  Light(lab, 'A', false);
  Wait(lab, 400);
  Light(lab, 'C', false);
  Wait(lab, 400);
  auto& hardDisk = *lab.fs().hardDisk;
  hardDisk.SetCurrentDir(hardDisk.root);
  Light(lab, 'A', true);
  Wait(lab, kRetryLightMs);
  Light(lab, 'A', false);
}

void BootSectorCheck(Lab& lab, const fsys::SimDisk& disk) {
  if (disk.bootInfected) lab.virus().VirusBecomesActive(nullptr, kBootSector);
}

// Drive A: first: a system floppy boots; any other floppy is refused until
// the user takes it out or puts a system floppy in. 'A' or 'C', or the
// character 0 when a menu event ended the boot.
char ChooseBootDrive(Lab& lab) {
  auto& fs = lab.fs();
  fsys::SimDisk* disk = fs.drives.DiskIn('A');
  if (disk == nullptr) return 'C';
  disk->SetCurrentDir(disk->root);
  auto& console = lab.console();
  while (disk != nullptr) {
    BootSectorCheck(lab, *disk);
    if (disk->systemDisk) return 'A';
    console.WriteLine("");
    console.WriteLine("Non-System disk or disk error");
    console.WriteText("Replace and strike RETURN when ready");
    std::string answer;
    console.ReadLine(answer, gui::Remember::No);
    if (lab.flags.Interrupted()) return 0;
    Light(lab, 'A', true);
    Wait(lab, kRetryLightMs);
    Light(lab, 'A', false);
    disk = fs.drives.DiskIn('A');
  }
  return 'C';
}

void DiskNoise(Lab& lab, char boot, const fsys::SimDisk& disk) {
  if (boot == 'C') {
    for (int i = 0; i < kHardDiskNoiseSteps; ++i) {
      Light(lab, 'C', true);
      Wait(lab, 50 + static_cast<int>(lab.platform.Random(100)));
      Light(lab, 'C', false);
      Wait(lab, 30 + static_cast<int>(lab.platform.Random(60)));
    }
  } else {
    for (int i = 0; i < kFloppyNoiseSteps; ++i) lab.fs().DriveAccess(&disk);
  }
}

}  // namespace

void CheckInterpreter(Lab& lab, fsys::SimDisk& disk) {
  const auto root = disk.root;
  if (!root) return;
  auto& fs = lab.fs();
  if (const auto command = fs.FindFile(fsys::FileName83::Make("COMMAND", "COM"), *root)) {
    if (command->infected) {
      lab.virus().VirusBecomesActive(root.get(), "program");
      lab.virus().commandInterpreterInfected = true;
    } else if (lab.virus().commandInterpreterInfected) {
      // A clean interpreter replaces the one in memory: after SYS or a
      // cleaning, a warm boot must not go on listing and running an
      // infected COMMAND.COM.
      lab.virus().commandInterpreterInfected = false;
      lab.notify().UpdateDesktopColours();
      lab.notify().RefreshInfo("remove virus");
    }
    return;
  }
  auto& console = lab.console();
  console.WriteLine("Wrong or missing: command interpreter");
  // The machine hangs: lines are read and ignored until the user chooses a
  // boot or Off from the menu.
  std::string line;
  while (!lab.flags.Interrupted()) {
    line.clear();
    console.ReadLine(line, gui::Remember::No);
  }
}

void Dos::ColdBoot() {
  lab_.console().ClearWindow();
  lab_.virus().VirusRemovedFromMemory();
  ShowMemoryCount(lab_);
  Wait(lab_, kAfterMemoryMs);
  WarmBoot();
}

void Dos::WarmBoot() {
  auto& console = lab_.console();
  auto& memory = lab_.memory();
  auto& virus = lab_.virus();
  console.ClearWindow();
  memory.ResetMemory();
  // A resident virus survives the reset (a cold boot has removed it before).
  if (virus.virusResident) memory.LoadResident(virus.ActiveName(), memory::Residence::Tsr);

  LightShow(lab_);
  const char boot = ChooseBootDrive(lab_);
  if (boot == 0) return;
  fsys::SimDisk* disk = lab_.fs().drives.DiskIn(boot);
  if (disk == nullptr) return;  // no hard disk once the machine is torn down
  BootSectorCheck(lab_, *disk);

  console.WriteLine("");
  console.WriteLine("  Booting ...");
  console.WriteLine("");
  memory.LoadResident("IBMIO.SYS", memory::Residence::Tsr);
  memory.LoadResident("IBMDOS.SYS", memory::Residence::Tsr);
  DiskNoise(lab_, boot, *disk);

  CheckInterpreter(lab_, *disk);
  if (lab_.flags.Interrupted()) return;
  memory.LoadResident(virus.commandInterpreterInfected ? "COMMAND.COM (infected)" : "COMMAND.COM",
                      memory::Residence::Tsr);
  console.WriteLine("restricted simulation of DOS 3.2");
  console.WriteLine("");
  lab_.fs().currentDrive = boot;
  virus.lastAccessedDrive = boot;  // the boot drive is the one DOS worked on last
  console.WriteText(BuildPrompt() + "> ");
}

void Dos::SwitchOff() {
  lab_.console().ClearWindow();
  lab_.memory().ResetMemory();
  lab_.virus().VirusRemovedFromMemory();
}

}  // namespace quorix::dos
