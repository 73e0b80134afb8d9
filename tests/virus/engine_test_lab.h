#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dos/interpreter_test_lab.h"
#include "fsys/file_system.h"
#include "support/virus_lab.h"
#include "virus/engine.h"

namespace quorix::virus::testing {

using quorix::testing::TestVirus;
using VF = VirusFeature;
using VD = VirusDamage;

// A lab at the prompt whose console rows and trace boxes are recorded, with
// a virus of the test's own planted through the engine.
class EngineLab : public quorix::testing::DosLab {
 public:
  Engine& engine() { return lab.virus(); }

  // The file of this name in the hard disk's directory.
  std::shared_ptr<fsys::SimFile> File(std::string_view dir, std::string_view name) {
    const auto directory = Dir(dir);
    return directory ? fs().FindFile(fsys::ParseName(name), *directory) : nullptr;
  }
  // The virus becomes the only one of the catalogue and is planted on the
  // hard disk's file (none: its boot sector).
  const VirusEntry& Plant(VirusEntry entry, const std::shared_ptr<fsys::SimFile>& file) {
    const VirusEntry& virus = quorix::testing::UseVirus(lab, std::move(entry));
    engine().PlantVirus(virus, hardDisk(), file.get());
    return virus;
  }
  // Every question the console asks is answered with this line.
  void AnswerEveryQuestion(std::string answer) {
    platform.SetInputSource([this, answer] {
      platform.PushText(answer);
      platform.PushKey(13);
      return true;
    });
  }
  // How many trace boxes had this second line (and, when given, third line).
  std::size_t BoxesSaying(std::string_view line2, std::string_view line3 = {}) const {
    return static_cast<std::size_t>(std::count_if(boxes.begin(), boxes.end(), [&](const auto& box) {
      return box[1] == line2 && (line3.empty() || box[2] == line3);
    }));
  }
  // The files of the disk that are infected, by full path.
  std::vector<std::string> InfectedFiles(const fsys::SimDisk& disk) {
    std::vector<std::string> paths;
    Collect(*disk.root, paths);
    return paths;
  }

 private:
  static void Collect(const fsys::SimDir& dir, std::vector<std::string>& paths) {
    for (const auto& file : dir.files)
      if (file->Infected()) {
        const std::string path = fsys::FullPath(dir);
        paths.push_back(path + (path == "\\" ? "" : "\\") + fsys::FullName(file->name));
      }
    for (const auto& sub : dir.subdirs) Collect(*sub, paths);
  }
};

}  // namespace quorix::virus::testing
