/*
 * Builds, splits, joins and compares 8.3 names as plain text. Make cuts a part that is too long
 * while ParseName empties it, so the two give different names for long input.
 */
#include "fsys/file_name.h"

namespace quorix::fsys {

FileName83 FileName83::Make(std::string_view base, std::string_view ext) {
  return FileName83{std::string(base.substr(0, kBaseMax)), std::string(ext.substr(0, kExtMax))};
}

FileName83 ParseName(std::string_view text) {
  FileName83 name;
  // Only the first dot splits: A.B.C gives base "A" and ext "B.C", which fits the three
  // characters.
  const auto dot = text.find('.');
  if (dot == std::string_view::npos) {
    if (text.size() <= FileName83::kBaseMax) name.base = std::string(text);
    return name;
  }
  const auto before = text.substr(0, dot);
  const auto after = text.substr(dot + 1);
  if (before.size() <= FileName83::kBaseMax) name.base = std::string(before);
  if (after.size() <= FileName83::kExtMax) name.ext = std::string(after);
  return name;
}

std::string FullName(const FileName83& name) {
  return name.ext.empty() ? name.base : name.base + "." + name.ext;
}

bool HasWildcard(const FileName83& name) { return name.base == "*" || name.ext == "*"; }

// A "*" counts as a wildcard in the pattern alone; *.TXT takes any base with exactly that
// extension.
bool MatchName(const FileName83& candidate, const FileName83& pattern) {
  return (pattern.base == "*" || pattern.base == candidate.base) &&
         (pattern.ext == "*" || pattern.ext == candidate.ext);
}

}  // namespace quorix::fsys
