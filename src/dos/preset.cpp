/*
 * Sets up the simulated computer's disks and takes them down again. BuildMachine must run first,
 * as it creates five blank floppies and the hard disk in drive C:; FillMachine then puts files,
 * directories, labels, boot sectors and write protection on them from the constant tables. The
 * floppies stay out of drive A: until one is inserted. The file system object owns the disks,
 * while the drives are only given plain pointers, which decides the order in TearDown.
 */
#include "dos/preset.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "dos/preset_files.h"
#include "fsys/file_system.h"
#include "fsys/program_behaviour.h"
#include "platform/text_output.h"

namespace quorix::dos {

namespace {

using fsys::SimDisk;

// The run-time error codes with which a preset that cannot be placed stops.
constexpr int kFileNotPlaced = 111;
constexpr int kDirNotPlaced = 112;

// In these entries the number after the extension is the file size and the 0 stands for no
// attributes; the last value selects the routine that runs when the file is started.
constexpr PresetFile kAutoexec{"AUTOEXEC", "BAT", 768, 0, fsys::ProgramBehaviour::NotSimulated};
constexpr PresetFile kConfig{"CONFIG", "SYS", 345, 0, fsys::ProgramBehaviour::NotAProgram};

constexpr PresetFile kFormat{"FORMAT", "COM", 11474, 0, fsys::ProgramBehaviour::Format};
constexpr PresetFile kAttrib{"ATTRIB", "EXE", 8248, 0, fsys::ProgramBehaviour::Attrib};
constexpr PresetFile kSys{"SYS", "COM", 4671, 0, fsys::ProgramBehaviour::Sys};

constexpr PresetFile kSpiel{"SPIEL", "EXE", 6934, 0, fsys::ProgramBehaviour::Spiel};
constexpr PresetFile kUhr{"UHR", "EXE", 7497, 0, fsys::ProgramBehaviour::Uhr};
constexpr PresetFile kRechner{"RECHNER", "COM", 56487, 0, fsys::ProgramBehaviour::Rechner};
constexpr PresetFile kSong{"SONG", "COM", 23927, 0, fsys::ProgramBehaviour::Song};
constexpr PresetFile kCounter{"COUNTER", "EXE", 7491, 0, fsys::ProgramBehaviour::Counter};
constexpr PresetFile kSelfchk{"SELFCHK", "EXE", 1000, 0, fsys::ProgramBehaviour::Selfchk};

constexpr PresetFile kRovevuz{"ROVEVUZ", "EXE", 80000, 0, fsys::ProgramBehaviour::Rovevuz};
constexpr PresetFile kZoradode{"ZORADODE", "EXE", 10000, 0, fsys::ProgramBehaviour::Zoradode};
constexpr PresetFile kRodizada{"RODIZADA", "EXE", 35000, 0, fsys::ProgramBehaviour::Rodizada};
constexpr PresetFile kZirerazu{"ZIRERAZU", "EXE", 20000, 0, fsys::ProgramBehaviour::Zirerazu};
constexpr PresetFile kVivirir{"VIVIRIR", "EXE", 4000, 0, fsys::ProgramBehaviour::Vivirir};
constexpr PresetFile kRuvovara{"RUVOVARA", "EXE", 3000, 0, fsys::ProgramBehaviour::Ruvovara};

constexpr PresetFile kE10000{"E10000", "EXE", 10000, 0, fsys::ProgramBehaviour::NotSimulated};
constexpr PresetFile kE1000{"E1000", "EXE", 1000, 0, fsys::ProgramBehaviour::NotSimulated};
constexpr PresetFile kC1000{"C1000", "COM", 1000, 0, fsys::ProgramBehaviour::NotSimulated};
constexpr PresetFile kC5000{"C5000", "COM", 5000, 0, fsys::ProgramBehaviour::NotSimulated};

// The same constant may appear in several lists, as kCommand does, because a new file object is
// made for each placement.
constexpr PresetFile kFloppy1[] = {kIbmIo, kIbmDos, kAutoexec, kConfig, kCommand, kFormat, kAttrib, kSys};
constexpr PresetFile kFloppy2[] = {kIbmIo, kIbmDos, kCommand};
constexpr PresetFile kApplications[] = {kSpiel, kUhr, kRechner, kSong, kCounter, kSelfchk};
constexpr PresetFile kTools[] = {kRovevuz, kZoradode, kRodizada, kZirerazu, kVivirir, kRuvovara};
constexpr PresetFile kHardDiskRoot[] = {kIbmIo, kIbmDos,  kAutoexec, kConfig,  kCommand, kSpiel,
                                        kUhr,   kRechner, kSong,     kCounter, kSelfchk};
constexpr PresetFile kDosDir[] = {kFormat, kAttrib, kSys};
constexpr PresetFile kUserDir[] = {kE10000, kE1000, kC1000, kC5000};

struct PresetDir {
  std::string_view name;
  std::span<const PresetFile> files;
};

// TEMP has an empty file list, so the directory is created but nothing is put into it.
const PresetDir kHardDiskDirs[] = {{"DOS", kDosDir}, {"USER", kUserDir}, {"ANTIVIR", kTools}, {"TEMP", {}}};

struct FloppySettings {
  bool writeProtected;
  bool systemDisk;
  std::string_view label;
};

// Row n-1 belongs to floppy n and must stay in step with floppyContents in FillMachine. The fourth
// row, for instance, labels and protects the disk that receives kTools.
constexpr FloppySettings kFloppySettings[] = {{true, true, "DOS"},
                                              {false, true, ""},
                                              {false, false, ""},
                                              {true, false, "ANTIVIRUS"},
                                              {false, false, ""}};

// This ends the whole process with the code as its exit status, so callers need no path for going
// on after a failed placement.
[[noreturn]] void StopWithRunTimeError(int code, std::string_view what, std::string_view why) {
  platform::StandardError().Write("Runtime error " + std::to_string(code) + ": the preset " +
                                  std::string(what) + " cannot be placed (" + std::string(why) + ")\n");
  std::exit(code);
}

// Files are added in list order, and the first one refused stops the program; the error text is
// read straight after the failed call.
void PlaceFiles(fsys::FileSystem& fs, fsys::SimDir& dir, std::span<const PresetFile> files) {
  for (const PresetFile& preset : files) {
    auto file = MakePresetFile(preset);
    if (!fs.AddFile(file, dir))
      StopWithRunTimeError(kFileNotPlaced, fsys::FullName(file->name), fs.LastError());
  }
}

// The new directory is returned so that the caller can fill it; a refusal does not come back as
// null but stops the program.
std::shared_ptr<fsys::SimDir> PlaceDir(fsys::FileSystem& fs, fsys::SimDir& parent, std::string_view name) {
  auto dir = std::make_shared<fsys::SimDir>(name, kPresetStamp, 0, nullptr, nullptr);
  if (!fs.MakeDir(dir, parent)) StopWithRunTimeError(kDirNotPlaced, name, fs.LastError());
  return dir;
}

}  // namespace

std::shared_ptr<fsys::SimFile> MakePresetFile(const PresetFile& preset) {
  return std::make_shared<fsys::SimFile>(fsys::FileName83::Make(preset.base, preset.ext), preset.size,
                                         kPresetStamp, preset.attributes, preset.behaviour);
}

// The disks start without write protection, which FillMachine relies on while it places files.
// Drive A: is left empty.
void BuildMachine(fsys::FileSystem& fs) {
  for (int i = 0; i < 5; ++i) {
    fs.floppies.RingAppend(std::make_shared<SimDisk>("", SimDisk::kFloppyBytes, fsys::SystemDisk::No, 0,
                                                     fsys::WriteProtection::Off));
  }
  fs.hardDisk = std::make_shared<SimDisk>("HARDDISK", SimDisk::kHardDiskBytes, fsys::SystemDisk::Yes, 0,
                                          fsys::WriteProtection::Off);
  // The drive gets a plain pointer; fs.hardDisk keeps the disk alive and must not be reset while
  // it is still in the drive.
  fs.drives.InsertDisk('C', fs.hardDisk.get());
}

void FillMachine(fsys::FileSystem& fs) {
  // Floppy n takes the list at index n-1, so floppy 3 gets kApplications and floppy 5 stays empty.
  const std::span<const PresetFile> floppyContents[] = {kFloppy1, kFloppy2, kApplications, kTools, {}};
  for (int n = 1; n <= 5; ++n) {
    if (SimDisk* floppy = fs.Floppy(n)) PlaceFiles(fs, *floppy->root, floppyContents[n - 1]);
  }
  if (fs.hardDisk) {
    fsys::SimDir& root = *fs.hardDisk->root;
    PlaceFiles(fs, root, kHardDiskRoot);
    // The pointer returned by PlaceDir lives until the end of the full statement, so the directory
    // stays valid while its files are placed.
    for (const PresetDir& preset : kHardDiskDirs)
      PlaceFiles(fs, *PlaceDir(fs, root, preset.name), preset.files);
  }
  // Write protection only once a disk is filled.
  for (int n = 1; n <= 5; ++n) {
    SimDisk* floppy = fs.Floppy(n);
    if (floppy == nullptr) continue;
    const FloppySettings& settings = kFloppySettings[n - 1];
    floppy->SetLabel(settings.label);
    // A bootable preset floppy had the system transferred to it.
    if (settings.systemDisk) floppy->WriteSystemBootSector();
    floppy->SetWriteProtection(settings.writeProtected ? fsys::WriteProtection::On
                                                       : fsys::WriteProtection::Off);
  }
}

// Nothing happens, and nothing is reported, when drive A: is occupied or the disk is not one of
// the machine's floppies. To change disks, the old one has to be ejected first.
void InsertFloppy(fsys::FileSystem& fs, SimDisk& disk) {
  if (fs.drives.DiskIn('A') != nullptr || fs.FloppyNumber(&disk) == 0) return;
  fs.drives.InsertDisk('A', &disk);
}

// Asking to eject a disk that is not in drive A: has no effect, so the disk that is in there
// stays.
void EjectFloppy(fsys::FileSystem& fs, SimDisk& disk) {
  if (fs.drives.DiskIn('A') != &disk) return;
  // The current directory belongs to the disk and would outlast the ejection, so it is set back to
  // the root for the next insertion.
  disk.SetCurrentDir(disk.root);
  fs.drives.RemoveDisk('A');
}

// Each drive is emptied before its disk is released, because the drives hold pointers that do not
// keep a disk alive. With the order reversed, C: would still point to a hard disk that may already
// be gone.
void TearDown(fsys::FileSystem& fs) {
  if (SimDisk* inserted = fs.drives.DiskIn('A')) EjectFloppy(fs, *inserted);
  fs.drives.RemoveDisk('A');
  fs.floppies.RingDisposeAll();
  fs.drives.RemoveDisk('C');
  fs.hardDisk.reset();
}

}  // namespace quorix::dos
