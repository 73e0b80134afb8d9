#include "lab/lab.h"

#include <utility>

#include "dos/dos.h"
#include "dos/preset.h"
#include "fsys/file_system.h"
#include "memory/memory.h"
#include "shell/console.h"
#include "shell/desktop.h"
#include "tools/guards.h"
#include "virus/engine.h"

namespace quorix {

Lab::Lab(platform::Platform& platform, std::vector<std::string> arguments,
         std::unique_ptr<platform::DataFiles> dataFiles)
    : platform(platform),
      arguments(std::move(arguments)),
      graphics(screen),
      mouse(platform),
      toolkit(platform, graphics, mouse),
      dataFiles_(dataFiles ? std::move(dataFiles) : std::make_unique<platform::DirectoryDataFiles>()) {
  console_ = std::make_unique<shell::Console>(*this);
  desktop_ = std::make_unique<shell::Desktop>(*this);
  notify_ = desktop_.get();
  memory_ = std::make_unique<memory::Memory>(*this);
  virus_ = std::make_unique<virus::Engine>(*this);
  guards_ = std::make_unique<tools::Guards>(*this);
  fs_ = std::make_unique<fsys::FileSystem>(*this);
  dos::BuildMachine(*this);
  dos::FillMachine(*this);
  dos_ = std::make_unique<dos::Dos>(*this);
}

Lab::~Lab() = default;

}  // namespace quorix
