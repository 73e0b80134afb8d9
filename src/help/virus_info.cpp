/*
 * Writes the description of a catalogue entry as pages of text. The entry's feature and damage
 * bits pick fixed sentences from two tables, and a page builder wraps them and spreads them over
 * the chain. The builder keeps the place of the next line, so the order of the calls is the order
 * on the page.
 */
#include "help/virus_info.h"

#include <array>
#include <string>

#include "help/page_builder.h"

namespace quorix::help {
namespace {

// In the order of the features' index.
constexpr std::array<std::string_view, virus::kFeatureCount> kFeatureTexts{
    "Parts of virus code keep encrypting themselves.",
    "The virus infects overlay files.",
    "The virus takes measures not to be detected (like manipulation of the DIR-command in such a way "
    "that an increase in file size after the infection will not be shown by the DIR-command).",
    "The virus will stay resident in memory after execution of its program code.",
    "The virus infects the COMMAND.COM file ",
    "The virus infects *.COM files.",
    "The virus infects *.EXE files.",
    "The virus infects files >= 2048 bytes in the accessed or current directory and its parent "
    "directories",
    "The virus infects the boot sector of a floppy disk.",
    "The boot sector of the hard disk is infected.",
    "The partition table on the hard disk is infected.",
};

// Text i belongs to bit i of the entry's damages, so the order here must stay that of the bits.
constexpr std::array<std::string_view, virus::kDamageCount> kDamageTexts{
    "The virus corrupts or overwrites the boot sector.",
    "The virus affects the system run-time operation.",
    "The virus formats or erases all or a part of the disk",
    "The virus corrupts program or overlay files.",
    "The virus corrupts data files.",
    "The virus directly or indirectly corrupts the file linkage",
};

// sizeIncrease holds either a byte count or one of three special values; these are answered first,
// so that none of them is printed as a number of bytes.
std::string SizeLine(const virus::VirusEntry& entry) {
  switch (entry.sizeIncrease) {
    case virus::SizeUnknown:
      return "after infection:  unknown";
    case virus::SizeNotApplicable:
      return "after infection:  none";
    case virus::SizeOverwrites:
      return "after infection:  (overwrites)";
    default:
      break;
  }
  // A directory virus's infections add nothing that DIR could show.
  const int bytes = entry.IsDirectoryVirus() ? 0 : entry.sizeIncrease;
  return "after infection: " + std::to_string(bytes) + " Byte";
}

}  // namespace

int BuildVirusInfo(const virus::VirusEntry& entry, gui::TextPageChain& pages) {
  PageBuilder builder(pages);
  builder.StartInfoPages();
  builder.AddInfoLine("Features of the virus:");
  for (std::size_t i = 0; i < virus::kFeatureCount; ++i) {
    if (entry.features[i]) builder.AddWrapped("- ", kFeatureTexts[i]);
  }
  // A blank line has to come from AddInfoLine, as AddWrapped writes no line at all for an empty
  // text.
  builder.AddInfoLine("");
  if (entry.variants > 0) {
    builder.AddInfoLine(std::to_string(entry.variants) + " variants are known");
    builder.AddInfoLine("");
  }
  builder.AddInfoLine("Damages:");
  if (entry.damages.none()) builder.AddInfoLine("no damage known");
  for (std::size_t i = 0; i < virus::kDamageCount; ++i) {
    if (entry.damages[i]) builder.AddWrapped("- ", kDamageTexts[i]);
  }
  builder.AddInfoLine("");
  builder.AddInfoLine("Increase of file size");
  builder.AddInfoLine(SizeLine(entry));
  builder.AddInfoLine("");
  // After a full page ClearRestOfPage would chain on an empty one. An entry with just the overlay,
  // *.COM and *.EXE features, no variants and no damages makes exactly 11 lines and so stays at
  // one page.
  if (!builder.LastPageFull()) builder.ClearRestOfPage();
  return builder.PageCount();
}

}  // namespace quorix::help
