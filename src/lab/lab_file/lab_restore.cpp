/*
 * Puts a checked state into the running laboratory in one pass: disks and drives, clock, memory,
 * viruses, engine, watch guard, Trace Mode and console. The notices go out last, so that a
 * listener who looks at the laboratory finds all of it already replaced.
 */
#include "lab/lab_file/lab_restore.h"

#include "fsys/disk_restore.h"
#include "fsys/file_system.h"
#include "lab/lab.h"
#include "memory/memory.h"
#include "tools/tools.h"
#include "virus/engine.h"

namespace quorix::labfile {

// state.disks holds the hard disk at 0 and floppies 1 to 5 at their own numbers, none of them
// null. Their contents are moved out, so a state serves for one call only.
void RestoreLaboratory(Lab& lab, LaboratoryState& state) {
  fsys::FileSystem& fs = lab.fs();
  // Drive A: is emptied before the floppies change their contents, and gets its disk only
  // afterwards.
  fs.drives.RemoveDisk('A');
  fsys::DiskRestore::MoveContents(*state.disks[0], *fs.hardDisk);
  for (int n = 1; n <= 5; ++n)
    fsys::DiskRestore::MoveContents(*state.disks[static_cast<std::size_t>(n)], *fs.Floppy(n));
  if (state.floppyInDrive != 0) fs.drives.InsertDisk('A', fs.Floppy(state.floppyInDrive));
  fs.currentDrive = state.currentDrive;
  fs.SetSearchPath(state.searchPath);
  // A fresh clock drops settings made earlier, which would otherwise remain when the state has no
  // date or time.
  fs.clock = fsys::SimClock{};
  if (state.date) fs.SetSimDate(state.date->year, state.date->month, state.date->day);
  if (state.time) fs.SetSimTime(state.time->hour, state.time->minute, state.time->second);

  lab.memory().RestoreResidents(state.residents);

  virus::Catalogue& catalogue = lab.catalogue();
  catalogue.UserVirus() = state.userVirus;
  // Built from the user virus, so it has to follow the assignment above.
  lab.featureDialog() = virus::BuildFeatureDialog(catalogue.UserVirus());
  catalogue.SetCurrentVirus(state.chosenVirus);
  catalogue.SetActiveVirus(state.activeVirus);
  lab.virus().RestoreCounters(state.engine);
  lab.tools().RestoreWatch(state.watch);
  lab.trace.SetTraceMode(state.traceMode);

  lab.console().RestoreRows(state.consoleRows, state.consoleColumn, state.consoleRow);

  NotificationHub& notify = lab.notify();
  notify.Changed(Notice::Disk(*fs.hardDisk));
  for (int n = 1; n <= 5; ++n) notify.Changed(Notice::Disk(*fs.Floppy(n)));
  notify.Changed(Notice::MainMemory());
  notify.Changed(Notice::Infection());
  notify.Changed(Notice::ChosenVirus());
}

}  // namespace quorix::labfile
