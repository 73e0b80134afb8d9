#include "dos/utilities/system_transfer.h"

#include <array>
#include <memory>

#include "dos/behaviours.h"
#include "dos/commands/frame.h"
#include "fsys/file_system.h"
#include "lab/lab.h"
#include "shell/console.h"

namespace quorix::dos::utilities {
namespace {

struct SystemFile {
  std::string_view base;
  std::string_view ext;
  std::int32_t size;
  std::uint16_t attributes;
  ProgramBehaviour behaviour;
};

constexpr std::uint16_t kReadOnlyHidden = fsys::SimFile::kReadOnly | fsys::SimFile::kHidden;
constexpr fsys::SimDateTime kSystemStamp{86, 5, 28, 12, 0, 10};

const std::array<SystemFile, 3> kSystemFiles{{
    {"IBMIO", "SYS", 16358, kReadOnlyHidden, behaviour::NotAProgram},
    {"IBMDOS", "SYS", 28464, kReadOnlyHidden, behaviour::NotAProgram},
    {"COMMAND", "COM", 26214, 0, behaviour::NotSimulated},
}};

// An old file of that name goes first; a read-only one stays, and the new
// file then cannot be added.
bool WriteSystemFile(Lab& lab, fsys::SimDir& root, const SystemFile& spec) {
  auto& fs = lab.fs();
  const auto name = fsys::FileName83::Make(spec.base, spec.ext);
  if (const auto old = fs.FindFile(name, root)) fs.DeleteFile(*old, root);
  auto file = std::make_shared<fsys::SimFile>(name, spec.size, kSystemStamp, spec.attributes,
                                              spec.behaviour);
  if (fs.AddFile(file, root)) return true;
  auto& console = lab.console();
  console.WriteLine(fs.LastError());
  console.WriteLine("Error during transfer of system files");
  return false;
}

}  // namespace

bool TransferSystem(Lab& lab, fsys::SimDisk& disk) {
  lab.fs().DriveAccess(&disk);
  const auto root = disk.root;  // kept: the root must outlive a guard's question
  if (!root) return false;
  for (const SystemFile& spec : kSystemFiles) {
    if (!WriteSystemFile(lab, *root, spec)) return false;
  }
  disk.systemDisk = true;
  disk.bootInfected = false;
  if (disk.bootChecksumRecorded) disk.bootChangedBySys = true;
  lab.notify().RefreshInfo("remove virus");
  lab.console().WriteLine("System files transferred");
  commands::RefreshDiskInfoFor(lab, disk);
  return true;
}

char DriveOfArgument(std::string_view word) {
  if (word == "A:") return 'A';
  if (word == "C:") return 'C';
  return 0;
}

}  // namespace quorix::dos::utilities
