#include "virus/catalogue_reader.h"

#include <algorithm>
#include <utility>

#include "platform/data_files.h"
#include "virus/entry_line.h"

namespace quorix::virus {
namespace {

// Hands out the lines of a text one by one; never past its end.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : rest_(text) {}

  // The next line without its line end, or none at the end of the text. A
  // last line without a line end still counts.
  std::optional<std::string_view> Next() {
    if (rest_.empty()) return std::nullopt;
    const auto end = rest_.find('\n');
    std::string_view line = rest_.substr(0, end);
    rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line.substr(0, kListLineMax);
  }

 private:
  std::string_view rest_;
};

}  // namespace

std::vector<VirusEntry> ReadListEntries(std::string_view contents) {
  LineReader lines(contents);
  std::vector<VirusEntry> entries;
  // At most one entry a line; a long list then grows without moving its entries.
  entries.reserve(static_cast<std::size_t>(std::count(contents.begin(), contents.end(), '\n')) + 1);
  for (auto line = lines.Next();; line = lines.Next()) {
    if (!line) return entries;  // no end of the header: no entries
    if (line->starts_with('-')) break;
  }
  // The first entry line is read even when it is empty, and an empty one
  // ends the list at once; at the end of the file there is no line to read.
  auto line = lines.Next();
  if (!line) return entries;
  entries.push_back(ParseEntryLine(*line));
  if (line->empty()) return entries;
  for (line = lines.Next(); line && !line->empty(); line = lines.Next())
    entries.push_back(ParseEntryLine(*line));
  return entries;
}

CatalogueResult LoadCatalogue(const std::optional<std::string>& contents) {
  if (!contents) return kVirusListMissing;
  return Catalogue(ReadListEntries(*contents));
}

CatalogueResult LoadCatalogue(platform::DataFiles& dataFiles) {
  std::vector<VirusEntry> entries;
  {
    // The text goes once its entries are read, before they are ordered: a
    // long list is then never held as text, entries and sort keys at once.
    const platform::DataFile file = dataFiles.Read(kVirusListName);
    switch (file.status) {
      case platform::DataFile::Status::Read:
        break;
      case platform::DataFile::Status::Missing:
        return kVirusListMissing;
      case platform::DataFile::Status::Unreadable:
        return CatalogueFailure{platform::CannotBeRead(kVirusListName, file.reason),
                                kVirusListMissing.prompt};
    }
    entries = ReadListEntries(file.bytes);
  }
  return Catalogue(std::move(entries));
}

}  // namespace quorix::virus
