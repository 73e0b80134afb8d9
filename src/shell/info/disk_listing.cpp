/*
 * Turns a simulated disk into lines of an information page: first its status, then its files and
 * sub-directories. The tree is walked by recursion, each level handing its own path down, and the
 * lines go to the page builder in the order they are to be read.
 */
#include "shell/info/disk_listing.h"

#include <string>

#include "fsys/file_name.h"
#include "fsys/messages.h"
#include "fsys/sim_dir.h"
#include "fsys/sim_disk.h"
#include "fsys/sim_file.h"
#include "help/page_builder.h"

namespace quorix::shell {
namespace {

constexpr std::size_t kNameColumn = 14;
constexpr std::size_t kSizeColumn = 8;

}  // namespace

std::string FileTreeLine(const fsys::SimFile& file) {
  std::string line = fsys::FullName(file.name);
  // Padding only, never cutting: a 9-character name gets 5 blanks, and a size of 1234 then gets 4,
  // so its last digit stands in column 22.
  if (line.size() < kNameColumn) line.resize(kNameColumn, ' ');
  const std::string size = std::to_string(file.TotalSize());
  if (size.size() < kSizeColumn) line.append(kSizeColumn - size.size(), ' ');
  line += size;
  // Both choices are two characters wide, so the marks that follow start in the same column.
  line += file.IsReadOnly() ? " R" : "  ";
  if (file.Infected()) line += " (infected)";
  if (file.IsHidden()) line += " (hidden)";
  return line;
}

void AddFileTree(help::PageBuilder& builder, const fsys::SimDir& dir, std::string_view path) {
  for (const auto& file : dir.files) builder.AddInfoLine(FileTreeLine(*file));
  for (const auto& sub : dir.subdirs) {
    // From the empty path at the top, a directory SUB gives "\SUB", shown as "\SUB\:", and DEEP
    // inside it gives "\SUB\DEEP".
    const std::string subPath = std::string(path) + "\\" + sub->name;
    builder.AddInfoLine("");
    builder.AddInfoLine(subPath + "\\:");
    AddFileTree(builder, *sub, subPath);
  }
}

void AddDiskStatus(help::PageBuilder& builder, fsys::SimDisk& disk) {
  const auto dir = disk.CurrentDirOf();
  if (!dir) {
    builder.AddInfoLine("This disk is not formatted");
    return;
  }
  builder.AddInfoLine(disk.WriteProtected() ? fsys::message::kThisDiskWriteProtected : "no write protection");
  builder.AddInfoLine("");
  builder.AddInfoLine(disk.IsSystemDisk() ? "Booting possible" : "You cannot boot from that disk");
  builder.AddInfoLine(disk.BootInfected() ? "Boot sector infected" : "Boot sector not infected");
  builder.AddInfoLine("");
  if (dir->files.RingIsEmpty() && dir->subdirs.RingIsEmpty()) {
    builder.AddInfoLine("This floppy is empty");
  } else {
    AddFileTree(builder, *dir, "");
  }
}

}  // namespace quorix::shell
