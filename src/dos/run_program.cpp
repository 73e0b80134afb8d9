#include "dos/run_program.h"

#include "dos/behaviours.h"
#include "dos/command_args.h"
#include "dos/programs/overwritten_program.h"
#include "fsys/file_system.h"
#include "lab/lab.h"
#include "memory/memory.h"
#include "tools/guards.h"
#include "virus/engine.h"

namespace quorix::dos {

void RunProgram(Lab& lab, const CommandArgs& args, const fsys::ResolvedArg& word,
                const std::shared_ptr<fsys::SimFile>& program) {
  auto& fs = lab.fs();
  auto& virus = lab.virus();
  // Held here: the directory too must outlive a wipe while the program runs.
  const std::shared_ptr<fsys::SimDir> directory = word.directory;
  const std::shared_ptr<fsys::SimFile> file = program;
  fsys::SimDisk& disk = *word.disk;

  // A non-resident directory virus that is run as a file is the virus itself.
  if (!virus.virusResident && file->infected && virus.ActiveIsDirectoryInfector() &&
      file->TotalSize() == virus.ActiveSizeIncrease()) {
    virus.VirusBecomesActive(directory.get(), "program");
    return;
  }

  fs.DriveAccess(&disk);
  virus.lastAccessedDrive = fs.LetterOf(&disk);
  if (lab.guards().StopperStops(fsys::FullPath(*directory), disk, *file)) return;
  auto& memory = lab.memory();
  memory.LoadResident(word.leaf, memory::Residence::Running);

  if (file->infected) {
    virus.VirusBecomesActive(directory.get(), "program");
    if (lab.flags.eventPending) {
      memory.UnloadResident(word.leaf);
      return;
    }
  }
  if (file->selfChecked && lab.guards().SelfCheckReportsChange(*file)) {
    memory.UnloadResident(word.leaf);
    return;
  }
  if (file->infected && virus.ActiveOverwrites()) {
    OverwrittenProgram(lab);
  } else {
    const ProgramBehaviour behaviour = file->behaviour != nullptr ? file->behaviour : behaviour::NotAProgram;
    behaviour(lab, args, file->IsModified());
  }
  memory.UnloadResident(word.leaf);
}

}  // namespace quorix::dos
