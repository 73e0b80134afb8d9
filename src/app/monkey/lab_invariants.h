#pragma once

#include <optional>
#include <set>
#include <string>

namespace quorix {
class Lab;
}
namespace quorix::shell {
class Shell;
}

namespace quorix::monkey {

// What must hold between any two inputs of a running laboratory. Each check
// returns what is broken, or nothing.

// Each disk's free space is its capacity less its reserved units and what its
// tree charges (every file's size, every sub-directory's entry); each disk's
// current directory is in its tree.
std::optional<std::string> CheckDisks(Lab& lab);

// The floppy the desktop calls inserted, the disk in drive A: and the icons
// agree: the inserted floppy's icon sits at the drive, every other icon at
// its home (but the one being dragged, which the desktop has yet to put in
// place), each is shown, and drive A: holds exactly the inserted floppy.
std::optional<std::string> CheckFloppies(shell::Shell& shell);

// The names of programs a running entry of main memory may carry: the base
// names of every program file (COM, EXE, BAT) on the disks now. The caller
// keeps them across checks, so that a program deleted while it runs still
// counts.
void CollectProgramNames(Lab& lab, std::set<std::string>& names);

// Main memory lists only what is loaded. Switched off, it is empty. Switched
// on, every entry is one of:
//   - the system files IBMIO.SYS and IBMDOS.SYS, resident, at most once each;
//   - COMMAND.COM or "COMMAND.COM (infected)", resident, at most one of them;
//   - the current virus's name, resident, exactly once while the engine calls
//     the virus resident, and otherwise only while the watch guard asks
//     whether it may stay (listed last, the guard's request its own);
//   - a resident tool: the name it was started by and " TSR", at most once
//     each (a renamed copy stays under its new name);
//   - the running program: not resident, listed under the name it was
//     started by (its base one of programNames, or "*", which runs the first
//     match), at most one such entry (programs do not start programs).
std::optional<std::string> CheckMemory(shell::Shell& shell, const std::set<std::string>& programNames);

// The laboratory's own file, as Save laboratory writes it now, is read back
// without a refusal: nothing the laboratory can come to is a state its file
// cannot hold.
std::optional<std::string> CheckLaboratoryFile(shell::Shell& shell);

}  // namespace quorix::monkey
