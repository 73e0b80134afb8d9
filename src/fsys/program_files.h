#pragma once

#include <array>
#include <string_view>

#include "fsys/file_name.h"

namespace quorix::fsys {

// Which files are programs. The answer depends on the question, so each
// question has its own name.

// The extensions the DOS starts a name by, in the order it tries them for
// a name typed without one.
inline constexpr std::array<std::string_view, 3> kStartableExtensions = {"COM", "EXE", "BAT"};

// A file the DOS starts when its name is typed: .COM, .EXE or .BAT.
bool IsStartable(const FileName83& name);

// Machine code the DOS loads, which a file virus attaches to: .COM or .EXE
// (a batch file is text, and is no victim).
bool IsExecutable(const FileName83& name);

// Any file that holds program code, overlays and binary images included:
// .COM, .EXE, .BIN or .OVL, the files the anti-virus tools examine as programs.
bool HoldsProgramCode(const FileName83& name);

}  // namespace quorix::fsys
