#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fsys/file_name.h"
#include "fsys/sim_dir.h"
#include "machine/machine.h"
#include "tools/virus_faces.h"
#include "tools/visibility.h"

namespace quorix {
struct CommandArgs;
}
namespace quorix::fsys {
class SimDir;
class SimDisk;
class SimFile;
}  // namespace quorix::fsys

namespace quorix::tools {

// Whether a tool takes path parameters besides its options.
enum class Paths : bool { Refused, Accepted };

// One drive argument of a run: its text (after resolution the leaf),
// and what it resolved to.
struct DriveSpec {
  std::string text;
  fsys::SimDisk* disk = nullptr;
  std::shared_ptr<fsys::SimDir> directory;
  fsys::FileName83 mask;
};

// What every tool shares: the parsed parameters, the console output, the
// drive arguments and their walk, the visibility rule and the resident
// entries. A tool object lives for one run of its program.
class AntivirusTool {
 public:
  static constexpr int kMaxDriveSpecs = 3;

  AntivirusTool(const Machine& machine, const VirusFaces& virus, const CommandArgs& args,
                std::string_view allowed, Paths paths);
  virtual ~AntivirusTool() = default;
  AntivirusTool(const AntivirusTool&) = delete;
  AntivirusTool& operator=(const AntivirusTool&) = delete;

  // One run of the tool: its banner, its parameters checked, then its work.
  void Run();

 protected:
  virtual std::string_view Banner() const = 0;
  // True when the run must stop (the message written); the shared check
  // unless a tool has its own.
  virtual bool ParametersRefused() { return CheckToolParameters(); }
  // What the tool does once its parameters are taken.
  virtual void Work() = 0;

  // --- Parameters ----------------------------------------------------------
  // True when the run must stop: too many parameters or a refused one.
  bool CheckToolParameters();
  // The exact option, leading character included, occurs among the options.
  bool HasOption(std::string_view option) const;

  // --- Output --------------------------------------------------------------
  void WriteText(std::string_view text);
  void WriteLine(std::string_view text);
  // The line, then an empty one: every error message and every final result.
  void WriteLineBlank(std::string_view text);
  void SetColumn(int column);
  void SetRow(int row);
  // Row blank in columns 1 to 40; the cursor in column 1 of the row it was on.
  void ClearRow(int row);
  int CursorRow() const;
  // A progress text: the path padded with blanks to `width` columns, at most
  // `maxPad` of them.
  void WriteProgress(std::string_view path, std::size_t width, std::size_t maxPad);
  // The question's answer, upper-cased; empty when an event is pending.
  std::string Ask(std::string_view question);
  bool EventPending() const;
  void Wait(int milliseconds);
  // Whoever shows this disk follows what the tool changed or looked at.
  void DiskChanged(const fsys::SimDisk* disk);

  // --- Drive arguments ------------------------------------------------
  // Consumes pathText into 1 to 3 drive arguments and sets wholeDrive.
  int SplitDriveSpecs();
  // Resolves drive argument i (0-based); false (with its message, if any)
  // when it cannot be worked on.
  bool ResolveDriveSpec(int i);
  DriveSpec& Spec(int i) { return specs_[static_cast<std::size_t>(i)]; }
  bool WholeDrive() const { return wholeDrive_; }
  char LetterOf(const fsys::SimDisk* disk) const;
  void DriveAccess(const fsys::SimDisk* disk);
  void SetDriveLight(const fsys::SimDisk* disk, bool on);

  // The directory's files that the mask takes, in list order; with
  // `programsOnly` only EXE, COM, BIN and OVL files.
  static std::vector<std::shared_ptr<fsys::SimFile>> SelectedFiles(const fsys::SimDir& directory,
                                                                   const DriveSpec& spec, bool programsOnly);
  // Every directory of the tree, the deepest first and the start last.
  template <class Operation>
  static void WalkTree(const std::shared_ptr<fsys::SimDir>& directory, Operation&& operation) {
    for (const auto& sub : directory->subdirs.Snapshot()) WalkTree(sub, operation);
    operation(directory);
  }
  std::string ToolFilePath(const fsys::SimDisk& disk, const fsys::SimDir& directory,
                           const fsys::SimFile& file) const;

  // --- Visibility ----------------------------------------------------------
  // Whether the tools can see an infection of the active virus at this place.
  bool VirusVisible(Place place) const;
  // Whether a checksum comparison sees the change there (see visibility.h).
  bool ChangeVisible(Place place) const;
  // While Trace Mode is on, the boxes that say where and why the tool missed.
  void MissedVirus(Place place, std::string_view text);
  bool VirusActiveNow() const;

  // --- Resident tools ------------------------------------------------------
  bool ResidentToolLoaded(std::string_view name) const;
  void LoadResidentTool(std::string_view name);
  void UnloadResidentTool(std::string_view name);

  Machine machine_;
  VirusFaces virus_;

  std::string programName;
  std::string residentName;
  std::string pathText;
  std::string optionText;
  int lastParamIndex = -1;
  std::string allowedOptions;
  int maxOptions = 0;
  bool invalidParameter = false;

 private:
  std::array<DriveSpec, kMaxDriveSpecs> specs_;
  bool wholeDrive_ = false;
};

}  // namespace quorix::tools
