#pragma once

#include <bitset>
#include <initializer_list>
#include <string>
#include <string_view>

#include "virus/virus_entry.h"

namespace quorix::virus::testing {

// The ten characteristic columns from ten characters: "x.x.xx...." gives
// "x . x . x x . . . .", one blank between columns as the list writes them.
inline std::string Columns(std::string_view ten) {
  std::string out;
  for (const char c : ten) {
    if (!out.empty()) out += ' ';
    out += c;
  }
  return out;
}

inline std::bitset<kFeatureCount> Features(std::initializer_list<VirusFeature> set) {
  std::bitset<kFeatureCount> bits;
  for (const auto feature : set) bits[static_cast<std::size_t>(feature)] = true;
  return bits;
}

inline std::bitset<kDamageCount> Damages(std::initializer_list<VirusDamage> set) {
  std::bitset<kDamageCount> bits;
  for (const auto damage : set) bits[static_cast<std::size_t>(damage)] = true;
  return bits;
}

// A list with the usual header and a rule line before the given entry lines.
inline std::string ListOf(std::initializer_list<std::string_view> entryLines) {
  std::string text = "Test list\nName  Remover  Columns  Size  Damage\n-----\n";
  for (const auto line : entryLines) {
    text += line;
    text += '\n';
  }
  return text;
}

}  // namespace quorix::virus::testing
