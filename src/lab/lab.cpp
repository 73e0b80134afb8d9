/*
 * Builds the parts of the laboratory in the order in which they need one another, and later swaps
 * in the catalogue read from the virus list. The engine, the tools and the DOS get the lower parts
 * as the bundle that machine() puts together. Links that point back to a part made later are
 * connected once both ends exist, and only then are the disks built and filled.
 */
#include "lab/lab.h"

#include <utility>
#include <variant>

#include "dos/console_not_ready.h"
#include "dos/dos.h"
#include "dos/preset.h"
#include "fsys/file_system.h"
#include "lab/console_area.h"
#include "lab/memory_watch.h"
#include "memory/memory.h"
#include "tools/tools.h"
#include "virus/engine.h"

namespace quorix {
namespace {

std::unique_ptr<gui::ConsoleWindow> MakeConsole(gui::Toolkit& toolkit, const gui::Graphics& g) {
  const gui::ViewPort area = lab::ConsoleArea(g);
  return std::make_unique<gui::ConsoleWindow>(toolkit, area.x1, area.y1, area.x2, area.y2, 15, 3);
}

}  // namespace

Lab::Lab(platform::Platform& host, std::vector<std::string> commandLine,
         std::unique_ptr<platform::DataFiles> dataFiles)
    : platform(host),
      arguments(std::move(commandLine)),
      graphics(screen),
      mouse(platform),
      toolkit(platform, graphics, mouse),
      dataFiles_(dataFiles ? std::move(dataFiles) : host.OpenDataFiles()) {
  console_ = MakeConsole(toolkit, graphics);
  memory_ = std::make_unique<memory::Memory>(notify_);
  notReady_ = std::make_unique<dos::ConsoleNotReady>(*console_);
  fs_ = std::make_unique<fsys::FileSystem>(platform, *notReady_, flags, notify_);
  featureDialog_ = virus::BuildFeatureDialog(catalogue_.UserVirus());
  // machine() dereferences the console, the file system and the memory, so all three must exist
  // before this line.
  virus_ = std::make_unique<virus::Engine>(machine(), catalogue_);
  tools_ = std::make_unique<tools::Tools>(machine(), tools::VirusFaces{*virus_, *virus_});
  dos_ = std::make_unique<dos::Dos>(machine(), *virus_, *tools_);
  // The watch needs the engine and the file system, which are made after the memory, so it cannot
  // be handed to the memory's constructor.
  memoryWatch_ = std::make_unique<LabMemoryWatch>(*virus_, *fs_);
  memory_->ConnectWatch(*memoryWatch_);
  fs_->ConnectWriteWatch(*tools_);
  dos::BuildMachine(*fs_);
  dos::FillMachine(*fs_);
}

// Defined here because the unique_ptr members need the complete types, which the header only
// declares.
Lab::~Lab() = default;

std::optional<virus::CatalogueFailure> Lab::LoadCatalogue() {
  virus::CatalogueResult result = virus::LoadCatalogue(dataFiles());
  if (const auto* failure = std::get_if<virus::CatalogueFailure>(&result)) return *failure;
  catalogue_ = std::move(std::get<virus::Catalogue>(result));
  // The constructor's rows came from the catalogue just replaced, so they are made again.
  featureDialog_ = virus::BuildFeatureDialog(catalogue_.UserVirus());
  selection_.SelectExamples(catalogue_, arguments);
  return std::nullopt;
}

virus::Desk& Lab::virusDesk() { return *virus_; }
const virus::Observation& Lab::virusObservation() const { return *virus_; }

Machine Lab::machine() {
  return Machine{platform, toolkit, *console_, trace, flags, notify_, *fs_, *memory_};
}

}  // namespace quorix
