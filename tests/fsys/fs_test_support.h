/*
 * Builds file and directory records with a fixed stamp, and turns a disk into one text that tests
 * compare before and after a call. That text starts with the free bytes, followed by the tree from
 * the root down.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fsys/console_io.h"
#include "fsys/file_system.h"

namespace quorix::fsys::testing {

using quorix::testing::RowRecorder;

inline std::shared_ptr<SimFile> NewFile(std::string_view name, std::int32_t size,
                                        std::uint16_t attributes = 0) {
  return std::make_shared<SimFile>(ParseName(name), size, SimDateTime{92, 6, 1, 9, 0, 0}, attributes,
                                   fsys::ProgramBehaviour::NotSimulated);
}

// Without parent and disk the directory lies nowhere until MakeDir places it.
inline std::shared_ptr<SimDir> NewDir(std::string_view name) {
  return std::make_shared<SimDir>(name, SimDateTime{92, 6, 1, 9, 0, 0}, 0, nullptr, nullptr);
}

// Every directory and file below dir with its size, in listing order.
inline void DescribeTree(const SimDir& dir, std::string& out) {
  // Entries appear in list order, so a mere reordering changes the text too.
  out += FullPath(dir) + "{";
  for (const auto& file : dir.files)
    out += FullName(file->name) + ":" + std::to_string(file->TotalSize()) + " ";
  for (const auto& sub : dir.subdirs) DescribeTree(*sub, out);
  out += "}";
}

inline std::string DescribeDisk(const SimDisk& disk) {
  std::string out = std::to_string(disk.FreeBytes()) + " ";
  DescribeTree(*disk.root, out);
  return out;
}

}  // namespace quorix::fsys::testing
