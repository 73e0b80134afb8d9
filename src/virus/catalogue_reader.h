#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "virus/catalogue.h"
#include "virus/virus_entry.h"

namespace quorix::platform {
class DataFiles;
}

namespace quorix::virus {

// The virus list's bare name among the data files.
inline constexpr std::string_view kVirusListName = "virlist.txt";

// Why the catalogue could not be built, in the words start-up prints on the
// text screen before it ends: `message` and a line break, then `prompt`
// without one, then it waits for the user to enter a line.
struct CatalogueFailure {
  std::string message;
  std::string prompt;
  bool operator==(const CatalogueFailure&) const = default;
};
inline const CatalogueFailure kVirusListMissing{"File not found: virlist.txt", "Hit return ..."};

using CatalogueResult = std::variant<Catalogue, CatalogueFailure>;

// The entry lines of a list, in file order: everything up to and including
// the first line that begins with "-" is header; the line after it is always
// an entry, even an empty one; the first empty line after that ends the list.
// A list without such a line has no entries. Lines end at LF, a CR before it
// is dropped, and of a longer line only the first 255 characters count.
std::vector<VirusEntry> ReadListEntries(std::string_view contents);

// The catalogue of a list's contents; a missing file (none)
// is the only failure.
CatalogueResult LoadCatalogue(const std::optional<std::string>& contents);
// The same for the virus list among the data files; a list that is there but
// cannot be read fails too, saying why ("virlist.txt cannot be read: Is a
// directory").
CatalogueResult LoadCatalogue(platform::DataFiles& dataFiles);

}  // namespace quorix::virus
