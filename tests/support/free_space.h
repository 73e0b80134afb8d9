#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "fsys/file_system.h"

namespace quorix::testing {

// Fills the disk's root with a data file until only `bytes` stay free, as a
// user copying a large file there would: the disk keeps its own free space.
inline void LeaveFree(fsys::FileSystem& fs, fsys::SimDisk& disk, std::int32_t bytes) {
  auto filler = std::make_shared<fsys::SimFile>(fsys::ParseName("FILLER.DAT"), disk.FreeBytes() - bytes,
                                                fsys::SimDateTime{92, 6, 1, 9, 0, 0}, 0,
                                                fsys::ProgramBehaviour::NotAProgram);
  ASSERT_TRUE(fs.AddFile(filler, *disk.root)) << fs.LastError();
  ASSERT_EQ(disk.FreeBytes(), bytes);
}

}  // namespace quorix::testing
