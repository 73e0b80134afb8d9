// The virus list reader on any bytes: it never reads past what it has, and
// what it keeps stays within the limits of an entry.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "fail.h"
#include "fuzz_target.h"
#include "virus/catalogue.h"
#include "virus/catalogue_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorix::virus;
  const std::optional<std::string> contents(std::string(reinterpret_cast<const char*>(data), size));
  CatalogueResult result = LoadCatalogue(contents);
  auto* catalogue = std::get_if<Catalogue>(&result);
  if (catalogue == nullptr) quorix::fuzz::Fail("a list that is there was refused", "reading");
  if (catalogue->Size() == 0) quorix::fuzz::Fail("the catalogue lost its user-defined virus", "reading");
  for (const VirusEntry& entry : catalogue->Entries()) {
    if (entry.name.size() > VirusEntry::kNameMax) quorix::fuzz::Fail("a name longer than 22", entry.name);
    if (entry.scanCode.size() > VirusEntry::kScanCodeMax)
      quorix::fuzz::Fail("a scan code too long", entry.name);
    if (entry.sizeIncrease < SizeUnknown) quorix::fuzz::Fail("a size below the special values", entry.name);
  }
  return 0;
}
