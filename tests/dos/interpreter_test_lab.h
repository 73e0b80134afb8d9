#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dos/dos.h"
#include "dos/preset.h"
#include "fsys/console_io.h"
#include "fsys/file_system.h"
#include "lab/lab.h"
#include "platform/headless/headless_platform.h"
#include "support/close_ends_work.h"

namespace quorix::testing {

// A headless lab at the prompt C:\> whose console rows are recorded, for
// typing command lines straight into the interpreter.
class DosLab : public RowRecorder {
 public:
  DosLab() : lab(platform, {}) {
    platform.AttachScreen(&lab.screen);
    lab.console().ConnectRouter(&router);
    lab.toolkit.transcript = this;
  }
  ~DosLab() { lab.console().ConnectRouter(nullptr); }
  DosLab(const DosLab&) = delete;
  DosLab& operator=(const DosLab&) = delete;

  // Answers for the questions the command will ask, each a line and Enter.
  void Answer(const std::vector<std::string>& lines) { TypeLines(platform, lines); }

  // The line as the main loop hands it over; the rows it wrote. A question
  // left open by a command ends its row only with the answer's Enter.
  std::vector<std::string> Type(std::string line) {
    rows.clear();
    dos::NormaliseLine(line);
    if (!line.empty()) lab.dos().Interpret(line);
    lab.console().WriteLine("");  // ends a row a command left open
    if (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
  }

  fsys::FileSystem& fs() { return lab.fs(); }
  fsys::SimDisk& hardDisk() { return *lab.fs().hardDisk; }
  void Insert(int floppy) { dos::InsertFloppy(lab.fs(), *lab.fs().Floppy(floppy)); }
  void Eject() {
    if (auto* disk = lab.fs().drives.DiskIn('A')) dos::EjectFloppy(lab.fs(), *disk);
  }

  // A file of the user's own in a directory, charged like any other, that
  // runs the routine given (under a behaviour number of its own).
  std::shared_ptr<fsys::SimFile> AddFile(fsys::SimDir& dir, std::string_view name, std::int32_t size,
                                         dos::ProgramRoutine routine) {
    const auto behaviour = static_cast<fsys::ProgramBehaviour>(nextBehaviour_++);
    lab.dos().behaviours.Set(behaviour, routine);
    const fsys::FileName83 parsed = fsys::ParseName(name);
    auto file =
        std::make_shared<fsys::SimFile>(parsed, size, fsys::SimDateTime{86, 5, 28, 9, 5, 0}, 0, behaviour);
    if (!lab.fs().AddFile(file, dir)) return nullptr;
    return file;
  }
  std::shared_ptr<fsys::SimDir> Dir(std::string_view path) { return lab.fs().ResolveDir(hardDisk(), path); }

  platform::HeadlessPlatform platform;
  Lab lab;
  CloseEndsWork router{lab.flags};

 private:
  int nextBehaviour_ = 200;  // far above the behaviours of the preset files
};

}  // namespace quorix::testing
