#pragma once

#include <cstdint>
#include <memory>

namespace quorix::fsys {
class SimDir;
class SimDisk;
class SimFile;
}  // namespace quorix::fsys

namespace quorix::virus {

// The virus engine as the DOS (and a tool that walks directories, as a DOS
// command would) meets it. The DOS tells it of each moment at which a virus
// could act, always; the engine alone decides whether the planted virus
// does. While no virus is planted and none is resident, every moment passes
// without effect.
class Moments {
 public:
  // --- Moments of a command line -------------------------------------------
  // Before a non-empty command line is interpreted: a resident virus or an
  // infected command interpreter strikes (a directory virus waits for a
  // directory or an unknown command instead).
  virtual void BeforeCommandLine() = 0;
  // The command word named no internal command and no program.
  virtual void AfterUnknownCommand() = 0;
  // The DOS resolved a directory to work on (none when the path led nowhere).
  virtual void DirectoryTouched(fsys::SimDir* directory) = 0;
  // The DOS worked on this drive ('A' or 'C'); the virus attacks it next.
  virtual void DriveAccessed(char letter) = 0;

  // --- Moments of a program run --------------------------------------------
  // Before the program is loaded: true when the file is the bare directory
  // virus, which has then run instead of the program.
  virtual bool ProgramRunsAsVirus(fsys::SimDir& directory, const fsys::SimFile& file) = 0;
  // The program is loaded: an infected one lets its virus act first.
  virtual void ProgramStarted(fsys::SimDir& directory, const fsys::SimFile& file) = 0;
  // The virus has replaced the program's own code.
  virtual bool ProgramIsOverwritten(const fsys::SimFile& file) const = 0;
  // A resident virus of a kind that disturbs running programs.
  virtual bool DisturbsPrograms() const = 0;

  // --- Moments of booting --------------------------------------------------
  // Cold boot and switching off clear the virus from memory.
  virtual void ColdBoot() = 0;
  virtual void SwitchedOff() = 0;
  // Main memory was just reset by a warm boot: a resident virus survives it.
  virtual void MemoryReset() = 0;
  // The boot reads the disk's boot sector.
  virtual void BootSectorRead(const fsys::SimDisk& disk) = 0;
  // The boot starts the COMMAND.COM found in the boot disk's root.
  virtual void InterpreterStarted(fsys::SimDir& root, const fsys::SimFile& command) = 0;
  // The COMMAND.COM the last boot loaded is infected, as memory lists it.
  virtual bool InterpreterInfected() const = 0;

  // --- What the DOS shows and copies ---------------------------------------
  // The size DIR shows: a resident stealth virus hides the growth.
  virtual std::int32_t VisibleFileSize(const fsys::SimFile& file) const = 0;
  // The copy COPY makes: without the resident virus to hide it, a copy of a
  // file that a directory virus claims is the virus itself.
  virtual std::shared_ptr<fsys::SimFile> CopyOf(const fsys::SimFile& source) const = 0;

 protected:
  ~Moments() = default;
};

}  // namespace quorix::virus
