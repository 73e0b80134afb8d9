#pragma once

#include <memory>

namespace quorix {
struct CommandArgs;
}
namespace quorix::dos {
struct Pc;
}
namespace quorix::fsys {
class SimFile;
struct ResolvedArg;
}  // namespace quorix::fsys

namespace quorix::dos {

// Runs a program file found for the command word. `word` is what the word
// resolved to (its disk and directory, and the leaf name the program is
// listed under in main memory), not necessarily where the file was found.
// The caller's reference keeps the file record alive for the whole run, even
// when a damage wipes the disk under it.
void RunProgram(Pc& pc, const CommandArgs& args, const fsys::ResolvedArg& word,
                const std::shared_ptr<fsys::SimFile>& program);

}  // namespace quorix::dos
