/*
 * Takes a program from the command word to its end. The virus and the stopper may end the run
 * before anything is loaded; after that the program is listed in main memory, checked, and run
 * either as its own behaviour or as an overwritten one. From LoadResident on, each way out must
 * unload the same leaf, or the entry stays in memory.
 */
#include "dos/run_program.h"

#include "dos/behaviours.h"
#include "dos/pc.h"
#include "dos/programs/overwritten_program.h"
#include "fsys/file_system.h"
#include "machine/command_args.h"
#include "memory/memory.h"
#include "tools/tools.h"
#include "virus/moments.h"

namespace quorix::dos {

void RunProgram(Pc& pc, const CommandArgs& args, const fsys::ResolvedArg& word,
                const std::shared_ptr<fsys::SimFile>& program) {
  auto& fs = pc.fs;
  auto& virus = pc.virus;
  // Held here: the directory too must outlive a wipe while the program runs.
  const std::shared_ptr<fsys::SimDir> directory = word.directory;
  const std::shared_ptr<fsys::SimFile> file = program;
  fsys::SimDisk& disk = *word.disk;

  if (virus.ProgramRunsAsVirus(*directory, *file)) return;

  fs.DriveAccess(&disk);
  virus.DriveAccessed(fs.LetterOf(&disk));
  // Comes before LoadResident, so a stopped program leaves nothing to unload.
  if (pc.tools.StopperStops(fsys::FullPath(*directory), disk, *file)) return;
  auto& memory = pc.memory;
  memory.LoadResident(word.leaf, memory::Residence::Running);

  virus.ProgramStarted(*directory, *file);
  if (pc.flags.eventPending) {
    memory.UnloadResident(word.leaf);
    return;
  }
  if (file->selfChecked && pc.tools.SelfCheckReportsChange(*file)) {
    memory.UnloadResident(word.leaf);
    return;
  }
  if (virus.ProgramIsOverwritten(*file)) {
    OverwrittenProgram(pc);
  } else {
    // IsModified is read only now, after ProgramStarted, so a change made to the file during the
    // start already counts.
    pc.behaviours.Run(pc, file->behaviour, args, file->IsModified());
  }
  memory.UnloadResident(word.leaf);
}

}  // namespace quorix::dos
