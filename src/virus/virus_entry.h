#pragma once

#include <cstddef>
#include <cstdint>

#include "virus/compact_bits.h"
#include "virus/short_text.h"

namespace quorix::virus {

// How a virus spreads and hides. The order is the index the rest of the
// system uses; the list file's columns come in another order.
enum class VirusFeature : std::uint8_t {
  Encrypting,       // descriptive only
  OverlayInfector,  // descriptive only
  Stealth,
  Resident,
  CommandComInfector,
  ComInfector,
  ExeInfector,
  DirectoryInfector,  // no column: the scan code "D2" sets it
  FloppyBootInfector,
  HardDiskBootInfector,
  PartitionTableInfector,
};
inline constexpr std::size_t kFeatureCount = 11;

// What a virus harms, each written as one letter in the list file.
enum class VirusDamage : std::uint8_t {
  BootSectorDamage,   // B
  RuntimeDamage,      // O
  FormatDamage,       // F
  ProgramFileDamage,  // P
  DataFileDamage,     // D
  FileLinkageDamage,  // L
};
inline constexpr std::size_t kDamageCount = 6;

// The special values of `sizeIncrease`; 0 or more is a byte count.
inline constexpr std::int16_t SizeOverwrites = -1;     // the program is overwritten, not grown
inline constexpr std::int16_t SizeNotApplicable = -2;  // "N/A": a boot virus adds to no file
inline constexpr std::int16_t SizeUnknown = -3;        // the list gives no usable size

// One virus of the catalogue. It holds no code: everything a virus does in
// the laboratory is worked out from these fields. Its texts and flags are
// kept in place, in under 40 bytes, so that a list of a million viruses
// loads without an allocation per entry.
struct VirusEntry {
  static constexpr std::size_t kNameMax = 22;
  static constexpr std::size_t kScanCodeMax = 7;

  ShortText<kNameMax> name;  // exactly as in the list, trailing blanks included
  std::uint8_t variants = 0;
  ShortText<kScanCodeMax> scanCode;  // the desktop label, matched by the "Examples" selection
  CompactBits<kFeatureCount> features;
  std::int16_t sizeIncrease = SizeUnknown;
  CompactBits<kDamageCount> damages;

  bool Has(VirusFeature feature) const { return features[static_cast<std::size_t>(feature)]; }
  bool Has(VirusDamage damage) const { return damages[static_cast<std::size_t>(damage)]; }
  void Set(VirusFeature feature, bool on) { features[static_cast<std::size_t>(feature)] = on; }
  void Set(VirusDamage damage, bool on) { damages[static_cast<std::size_t>(damage)] = on; }

  bool IsProgramVirus() const {
    return Has(VirusFeature::CommandComInfector) || Has(VirusFeature::ComInfector) ||
           Has(VirusFeature::ExeInfector);
  }
  bool IsBootVirus() const {
    return Has(VirusFeature::FloppyBootInfector) || Has(VirusFeature::HardDiskBootInfector) ||
           Has(VirusFeature::PartitionTableInfector);
  }
  bool IsDirectoryVirus() const { return Has(VirusFeature::DirectoryInfector); }

  friend bool operator==(const VirusEntry&, const VirusEntry&) = default;
};

}  // namespace quorix::virus
