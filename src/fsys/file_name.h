#pragma once

#include <string>
#include <string_view>

namespace quorix::fsys {

// An 8.3 name. Names are stored as given; the command line is upper-cased
// before it reaches the file system. "*" as a whole part is the only wildcard.
struct FileName83 {
  static constexpr std::size_t kBaseMax = 8;
  static constexpr std::size_t kExtMax = 3;

  std::string base;
  std::string ext;

  // Each part cut to its maximum length.
  static FileName83 Make(std::string_view base, std::string_view ext);

  friend bool operator==(const FileName83&, const FileName83&) = default;
};

// Split at the first "."; an over-long part is emptied, not cut:
// LONGNAME9.TXT gives base "" and ext "TXT", A.TEXT gives "A" and "".
FileName83 ParseName(std::string_view text);
// BASE.EXT, or BASE alone when the extension is empty.
std::string FullName(const FileName83& name);
bool HasWildcard(const FileName83& name);
// Exact and case-sensitive; "*" matches a whole part only, so the pattern "*"
// (no extension) matches only names without an extension.
bool MatchName(const FileName83& candidate, const FileName83& pattern);

}  // namespace quorix::fsys
