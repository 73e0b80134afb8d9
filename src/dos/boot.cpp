// Switching the simulated PC on, resetting it and switching it off.
#include "dos/boot.h"

#include <string>
#include <string_view>

#include "base/aligned_number.h"
#include "dos/dos.h"
#include "dos/pc.h"
#include "fsys/file_system.h"
#include "memory/memory.h"
#include "virus/moments.h"

namespace quorix::dos {
namespace {

constexpr int kMemorySteps = 32;
constexpr int kMemoryStepKb = 20;  // 32 steps up to 640 KB
constexpr int kMemoryStepMs = 50;
constexpr int kAfterMemoryMs = 600;
constexpr int kRetryLightMs = 600;
constexpr int kHardDiskNoiseSteps = 13;
constexpr int kFloppyNoiseSteps = 5;

void Light(Pc& pc, char letter, bool on) { pc.notify.DriveLight(letter, on); }

// The pace of one boot: its designed waits, until the user presses Space.
// Space hurries the rest: every later wait and click is left out, while the
// lines, the lights and the random numbers drawn stay as they are, so the
// boot ends in the same state, at once. Any other key is left for the prompt.
class BootPace {
 public:
  // Space typed before the boot began hurries it from its first click.
  explicit BootPace(Pc& pc) : pc_(pc) { Hurried(); }
  ~BootPace() { pc_.toolkit.hurried = false; }
  BootPace(const BootPace&) = delete;
  BootPace& operator=(const BootPace&) = delete;

  void Wait(int milliseconds) {
    if (!Hurried()) pc_.platform.Wait(milliseconds);
  }

  bool Hurried() {
    if (!hurried_ && pc_.platform.PeekKey() == ' ') {
      pc_.platform.ReadKey();
      hurried_ = true;
      pc_.toolkit.hurried = true;
    }
    return hurried_;
  }

  // A question to the user, or a virus acting, is heard as ever.
  template <typename Ask>
  void Asking(Ask ask) {
    pc_.toolkit.hurried = false;
    ask();
    pc_.toolkit.hurried = hurried_;
  }

 private:
  Pc& pc_;
  bool hurried_ = false;
};

void ShowMemoryCount(Pc& pc, BootPace& pace) {
  auto& console = pc.console;
  for (int i = 1; i <= kMemorySteps; ++i) {
    console.SetCursor(3, 3);
    console.WriteLine("  Memory size : " + AlignedNumber(kMemoryStepKb * i, 4));
    pace.Wait(kMemoryStepMs);
  }
}

void LightShow(Pc& pc, BootPace& pace) {
  Light(pc, 'A', true);
  pace.Wait(1000);
  Light(pc, 'C', true);
  pace.Wait(200);
  Light(pc, 'A', false);
  pace.Wait(400);
  Light(pc, 'C', false);
  pace.Wait(400);
  auto& hardDisk = *pc.fs.hardDisk;
  hardDisk.SetCurrentDir(hardDisk.root);
  Light(pc, 'A', true);
  pace.Wait(kRetryLightMs);
  Light(pc, 'A', false);
}

// Drive A: first: a system floppy boots; any other floppy is refused until
// the user takes it out or puts a system floppy in. 'A' or 'C', or the
// character 0 when a menu event ended the boot.
char ChooseBootDrive(Pc& pc, BootPace& pace) {
  auto& fs = pc.fs;
  fsys::SimDisk* disk = fs.drives.DiskIn('A');
  if (disk == nullptr) return 'C';
  disk->SetCurrentDir(disk->root);
  auto& console = pc.console;
  while (disk != nullptr) {
    pace.Asking([&] { pc.virus.BootSectorRead(*disk); });
    if (pc.flags.Interrupted()) return 0;
    if (disk->IsSystemDisk()) return 'A';
    console.WriteLine("");
    console.WriteLine("Non-System disk or disk error");
    console.WriteText("Replace and strike RETURN when ready");
    std::string answer;
    pace.Asking([&] { console.ReadLine(answer, gui::Remember::No); });
    if (pc.flags.Interrupted()) return 0;
    Light(pc, 'A', true);
    pace.Wait(kRetryLightMs);
    Light(pc, 'A', false);
    disk = fs.drives.DiskIn('A');
  }
  return 'C';
}

void DiskNoise(Pc& pc, BootPace& pace, char boot, const fsys::SimDisk& disk) {
  if (boot == 'C') {
    for (int i = 0; i < kHardDiskNoiseSteps; ++i) {
      Light(pc, 'C', true);
      pace.Wait(50 + static_cast<int>(pc.platform.Random(100)));
      Light(pc, 'C', false);
      pace.Wait(30 + static_cast<int>(pc.platform.Random(60)));
    }
    return;
  }
  for (int i = 0; i < kFloppyNoiseSteps; ++i) {
    if (pace.Hurried()) {
      pc.fs.SetDriveLight(&disk, true);
      pc.fs.SetDriveLight(&disk, false);
    } else {
      pc.fs.DriveAccess(&disk);
    }
  }
}

}  // namespace

void CheckInterpreter(Pc& pc, fsys::SimDisk& disk) {
  const auto root = disk.root;
  if (!root) return;
  auto& fs = pc.fs;
  if (const auto command = fs.FindFile(fsys::FileName83::Make("COMMAND", "COM"), *root)) {
    pc.virus.InterpreterStarted(*root, *command);
    return;
  }
  auto& console = pc.console;
  console.WriteLine("Wrong or missing: command interpreter");
  // The machine hangs: lines are read and ignored until the user chooses a
  // boot or Off from the menu.
  std::string line;
  while (!pc.flags.Interrupted()) {
    line.clear();
    console.ReadLine(line, gui::Remember::No);
  }
}

namespace {

void BootSequence(Pc& pc, BootPace& pace) {
  auto& console = pc.console;
  auto& memory = pc.memory;
  auto& virus = pc.virus;
  console.ClearWindow();
  memory.ResetMemory();
  virus.MemoryReset();

  LightShow(pc, pace);
  const char boot = ChooseBootDrive(pc, pace);
  if (boot == 0) return;
  fsys::SimDisk* disk = pc.fs.drives.DiskIn(boot);
  if (disk == nullptr) return;  // no hard disk once the machine is torn down
  // The boot sector's virus may wait for the user, who may choose Off there.
  pace.Asking([&] { pc.virus.BootSectorRead(*disk); });
  if (pc.flags.Interrupted()) return;

  console.WriteLine("");
  console.WriteLine("  Booting ...");
  console.WriteLine("");
  memory.LoadResident("IBMIO.SYS", memory::Residence::Tsr);
  memory.LoadResident("IBMDOS.SYS", memory::Residence::Tsr);
  DiskNoise(pc, pace, boot, *disk);

  pace.Asking([&] { CheckInterpreter(pc, *disk); });
  if (pc.flags.Interrupted()) return;
  memory.LoadResident(virus.InterpreterInfected() ? "COMMAND.COM (infected)" : "COMMAND.COM",
                      memory::Residence::Tsr);
  console.WriteLine("restricted simulation of DOS 3.2");
  console.WriteLine("");
  pc.fs.currentDrive = boot;
  virus.DriveAccessed(boot);  // the boot drive is the one DOS worked on last
  console.WriteText(dos::BuildPrompt(pc) + "> ");
}

}  // namespace

void Dos::ColdBoot() {
  pc_.console.ClearWindow();
  // Memory empties at once, as when switching off: the trace box that says
  // the virus is gone must not find it still listed.
  pc_.memory.ResetMemory();
  pc_.virus.ColdBoot();
  BootPace pace(pc_);
  ShowMemoryCount(pc_, pace);
  pace.Wait(kAfterMemoryMs);
  BootSequence(pc_, pace);
}

void Dos::WarmBoot() {
  BootPace pace(pc_);
  BootSequence(pc_, pace);
}

void Dos::SwitchOff() {
  pc_.console.ClearWindow();
  pc_.memory.ResetMemory();
  pc_.virus.SwitchedOff();
}

}  // namespace quorix::dos
