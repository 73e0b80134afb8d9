/*
 * Writes the removal advice line by line from the state of the infection. A virus in memory calls
 * for a cold boot from a clean disk before anything else, so the steps depend on which clean disks
 * FindCleanBootDisk can offer. Deleting files and formatting disks follow according to the kind of
 * virus.
 */
#include "shell/info/removal_advice.h"

#include <optional>
#include <string>
#include <string_view>

#include "fsys/file_system.h"
#include "help/page_builder.h"
#include "lab/lab.h"
#include "shell/info/clean_boot_disk.h"

namespace quorix::shell {
namespace {

// Every step but the boot has the cleaner as its gentler alternative.
void AddAdvice(help::PageBuilder& builder, std::string_view advice) {
  builder.AddInfoLine(advice);
  builder.AddInfoLine("  (only if not sensible");
  builder.AddInfoLine("   try RODIZADA)");
}

void AddRemoveTheFloppy(help::PageBuilder& builder, const InfectionState& state) {
  if (state.insertedFloppy == 0) return;
  builder.AddInfoLine("- First remove the floppy disk");
  builder.AddInfoLine("  from drive A:");
}

}  // namespace

void AddRemovalSteps(help::PageBuilder& builder, Lab& lab, const InfectionState& state) {
  // A pure file virus outside memory needs no boot. One of both kinds outside memory falls through
  // to the format step alone.
  if (state.fileVirus && !state.bootVirus && !state.inMemory) {
    AddAdvice(builder, "- Delete infected files");
    return;
  }
  if (state.inMemory) {
    for (const std::string_view line :
         {"The virus is resident in the", "computer's memory. For removal", "you need to perform a cold boot",
          "(switch off, wait, switch on).", "To proceed, you should best in-", "sert a write-protected clean",
          "floppy into the external drive"}) {
      builder.AddInfoLine(line);
    }
    // The later steps build on a clean boot, so without a disk for it the advice ends here.
    if (!FindCleanBootDisk(lab.fs(), false)) {
      builder.AddInfoLine("But you don't have any disk left");
      builder.AddInfoLine("that you could use for a clean boot");
      builder.AddInfoLine("");
      return;
    }
    // Asked again for floppies alone, since the first search stops at a clean hard disk and would
    // hide a clean floppy.
    const std::optional<int> floppy = FindCleanBootDisk(lab.fs(), true);
    if (!floppy) {
      // Only the hard disk is clean: it boots once drive A: is empty.
      AddRemoveTheFloppy(builder, state);
    } else if (*floppy != state.insertedFloppy) {
      // With disk 3 in the drive and disk 2 advised, the user is told to remove one and insert the
      // other. With an empty drive only the insert step appears, and with disk 2 already in place
      // neither does.
      AddRemoveTheFloppy(builder, state);
      builder.AddInfoLine("- Insert disk  " + std::to_string(*floppy));
      builder.AddInfoLine("  in drive A:");
    }
    builder.AddInfoLine("- Perform a cold boot");
    if (state.fileVirus) AddAdvice(builder, "- Delete infected files");
  }
  if (state.bootVirus) AddAdvice(builder, "- Format all infected disks");
}

}  // namespace quorix::shell
