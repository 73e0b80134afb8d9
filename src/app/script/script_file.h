#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/script/script_step.h"

namespace quorix::script {

// Far beyond any script a person writes or a test generates; keeps a
// device or a wrong file from filling the memory.
inline constexpr std::size_t kScriptMaxBytes = std::size_t{8} << 20;

// A script's or a lesson's text, read whole, or what keeps it from being
// read, as each program says it after its name: "cannot open the lesson x",
// "the script d cannot be read: Is a directory", "the lesson /dev/zero is
// larger than 8 MB".
struct ScriptFile {
  std::optional<std::string> text;
  std::string error;
};

// `noun` names the file in the message: "script" or "lesson".
ScriptFile ReadScriptFile(const std::string& path, std::string_view noun);
// The same from a stream that is open already (quorix-script reads "-" as
// its standard input); `name` stands for the path in the message.
ScriptFile ReadScriptStream(std::FILE* in, std::string_view noun, std::string_view name);

// Reads the laboratory of every @open, each relative to the folder of the
// script at `scriptPath` ("-" and a bare name: the current folder), into its
// step. None, or what keeps one from being read with the step's line.
std::optional<std::string> LoadLaboratories(std::vector<ScriptStep>& steps, const std::string& scriptPath);

}  // namespace quorix::script
