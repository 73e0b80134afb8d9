#pragma once

#include <string>

#include "fsys/program_behaviour.h"
#include "fsys/write_watch.h"
#include "machine/machine.h"
#include "tools/virus_faces.h"
#include "tools/watch_settings.h"

namespace quorix {
struct CommandArgs;
}
namespace quorix::fsys {
class SimDisk;
class SimFile;
}  // namespace quorix::fsys

namespace quorix::tools {

// The six anti-virus tools: their programs, and the resident guards and
// program-start checks as the DOS and every writer meet them. While no guard
// is resident and no file carries a self-check, nothing is stopped.
class Tools : public fsys::WriteWatch {
 public:
  Tools(const Machine& machine, const VirusFaces& virus) : machine_(machine), virus_(virus) {}

  // Runs the tool a program file names (ROVEVUZ to RUVOVARA); any other
  // behaviour is no tool and does nothing.
  void Run(fsys::ProgramBehaviour tool, const CommandArgs& args);

  // The resident stopper examines a program before it starts (the directory's
  // full path, its disk and the file); true when it stops the program. False
  // while the stopper is not resident.
  bool StopperStops(const std::string& directoryPath, fsys::SimDisk& disk, fsys::SimFile& file);
  // The self-check test of a signed program; true when it reports a change.
  bool SelfCheckReportsChange(fsys::SimFile& file);
  // The resident watch guard examines a write (it may ask the user); true
  // when it refuses. False while the guard is not resident.
  bool WatchCheck(fsys::WriteKind kind, const std::string& target) override;

  bool StopperLoaded() const;
  bool WatcherLoaded() const;
  const WatchSettings& Watch() const { return watch_; }
  // A laboratory read back from a file: the guard asks as it did then.
  void RestoreWatch(const WatchSettings& settings) { watch_ = settings; }

 private:
  Machine machine_;
  VirusFaces virus_;
  WatchSettings watch_;
};

}  // namespace quorix::tools
