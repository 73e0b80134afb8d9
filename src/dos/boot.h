#pragma once

namespace quorix::dos {
struct Pc;
}
namespace quorix::fsys {
class SimDisk;
}

namespace quorix::dos {

// Finds COMMAND.COM in the root of the boot disk and starts it: an infected
// one activates its virus and marks the command interpreter infected, a clean
// one clears that mark. Without it the machine hangs, reading lines until a
// menu event is pending.
void CheckInterpreter(Pc& pc, fsys::SimDisk& disk);

}  // namespace quorix::dos
