#pragma once

#include <memory>

namespace quorix {
class Lab;
}
namespace quorix::fsys {
class SimFile;
struct ResolvedArg;
}  // namespace quorix::fsys

namespace quorix::dos {

struct CommandArgs;

// Runs a program file found for the command word. `word` is what the word
// resolved to (its disk and directory, and the leaf name the program is
// listed under in main memory), not necessarily where the file was found.
// The caller's reference keeps the file record alive for the whole run, even
// when a damage wipes the disk under it.
void RunProgram(Lab& lab, const CommandArgs& args, const fsys::ResolvedArg& word,
                const std::shared_ptr<fsys::SimFile>& program);

}  // namespace quorix::dos
