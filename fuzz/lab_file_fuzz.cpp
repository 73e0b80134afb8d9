// The laboratory file reader on any bytes. A refusal names a line of the
// file and a reason. A file it takes leaves every disk adding up, and the
// laboratory that opens it saves a file that opens to the same file again.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "fail.h"
#include "fsys/file_system.h"
#include "fsys/free_space_check.h"
#include "fuzz_target.h"
#include "lab/lab.h"
#include "lab/lab_file/lab_reader.h"
#include "lab/lab_file/lab_restore.h"
#include "lab/lab_file/lab_writer.h"
#include "platform/headless/headless_platform.h"

namespace {

// One laboratory for the whole run, with the shipped virus list: every
// input that is taken is opened in it.
struct Laboratory {
  Laboratory() : lab(platform, {}) {
    platform.AttachScreen(&lab.screen);
    if (lab.LoadCatalogue()) quorix::fuzz::Fail("the virus list is not there (run in data/)", "start");
  }
  quorix::labfile::LabFrame Frame() {
    return quorix::labfile::LabFrame{lab.catalogue(), lab.console().Rows(), lab.console().Columns()};
  }
  quorix::platform::HeadlessPlatform platform;
  quorix::Lab lab;
};

const quorix::labfile::ShellSettings kShell{};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorix;
  static Laboratory laboratory;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto read = labfile::ReadLaboratory(text, laboratory.Frame());
  if (const auto* error = std::get_if<labfile::LabFileError>(&read)) {
    const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (error->line < 0 || error->line > lines)
      fuzz::Fail("a refusal names a line the file has not", "reading");
    if (error->reason.empty()) fuzz::Fail("a refusal without its reason", "reading");
    return 0;
  }
  labfile::LaboratoryState& state = std::get<labfile::LaboratoryState>(read);
  for (const auto& disk : state.disks) {
    if (!disk) fuzz::Fail("a disk missing from a laboratory taken", "reading");
    if (fsys::CheckFreeSpace(*disk, "a disk")) fuzz::Fail("a disk that does not add up", "reading");
  }
  Lab& lab = laboratory.lab;
  labfile::RestoreLaboratory(lab, state);
  const std::string saved = labfile::WriteLaboratory(lab, kShell);
  auto again = labfile::ReadLaboratory(saved, laboratory.Frame());
  if (!std::holds_alternative<labfile::LaboratoryState>(again))
    fuzz::Fail("the laboratory's own file refused", "saving");
  labfile::RestoreLaboratory(lab, std::get<labfile::LaboratoryState>(again));
  if (labfile::WriteLaboratory(lab, kShell) != saved)
    fuzz::Fail("opened and saved again, another file", "saving");
  if (fsys::CheckFreeSpace(*lab.fs().hardDisk, "C")) fuzz::Fail("the hard disk does not add up", "opening");
  return 0;
}
