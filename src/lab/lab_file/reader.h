#pragma once

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "lab/lab_file/lab_fields.h"
#include "lab/lab_file/lab_reader.h"

namespace quorix::labfile {

// The reader's own state while it goes through the lines of one file; each
// Line* reads one kind of line and leaves its problem in the fields.
class Reader {
 public:
  explicit Reader(const LabFrame& frame) : frame_(frame) {}

  std::optional<LabFileError> Read(std::string_view text);
  LaboratoryState& State() { return state_; }

 private:
  using LineReader = void (Reader::*)(Fields&);
  struct LineKind {
    std::string_view keyword;
    LineReader read;
    bool once;  // a setting that stands exactly once
  };
  static const std::array<LineKind, 18> kLines;

  // lab_reader.cpp: the settings, the viruses, memory and the console.
  void LineMachine(Fields& f);
  void LineTraceMode(Fields& f);
  void LineRedColoring(Fields& f);
  void LineInfectionMarks(Fields& f);
  void LineFloppies(Fields& f);
  void LineClock(Fields& f);
  void LineDrives(Fields& f);
  void LineSearchPath(Fields& f);
  void LineVirus(Fields& f);
  void LineUserVirus(Fields& f);
  void LineEngine(Fields& f);
  void LineWatch(Fields& f);
  void LineMemory(Fields& f);
  void LineConsole(Fields& f);
  void LineRow(Fields& f);
  bool OnOff(Fields& f, std::string_view what);
  const virus::VirusEntry* Virus(Fields& f, std::string_view key);
  std::optional<LabFileError> Complete(int endLine);

  // disk_lines.cpp: a disk and the directories and files that follow it.
  void LineDisk(Fields& f);
  void LineDir(Fields& f);
  void LineFile(Fields& f);
  std::optional<LabFileError> CompleteDisks();

  const LabFrame& frame_;
  LaboratoryState state_;
  int line_ = 0;
  std::set<std::string_view> seen_;
  std::set<int> rowsSeen_;
  // The disk whose directories and files the lines give now: its index in
  // state_.disks, its line and its current directory's path.
  int disk_ = -1;
  std::array<int, LaboratoryState::kDisks> diskLines_{};
  std::array<std::string, LaboratoryState::kDisks> currentPaths_;
  // The free space each disk line states, set once its tree is built.
  std::array<std::int32_t, LaboratoryState::kDisks> freeBytes_{};
};

}  // namespace quorix::labfile
