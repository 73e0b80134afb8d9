#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorix::platform {

// A laboratory's file is NAME.qlab; the name is what the user typed.
inline constexpr std::string_view kLaboratoryExtension = ".qlab";
// As long as a line of the list that offers the saved laboratories.
inline constexpr std::size_t kLaboratoryNameMax = 22;
// A laboratory is a few kilobytes; a file far larger is none and is not read.
inline constexpr std::size_t kLaboratoryFileMax = 4 * 1024 * 1024;

// Why a name cannot be a laboratory's, or none: it is empty or too long,
// holds a path separator, "..", a control character or one of :*?"<>|, or
// begins with a dot or a blank. A name that passes names a file in one
// folder and nowhere else.
std::optional<std::string> LaboratoryNameProblem(std::string_view name);

// NAME for "NAME.qlab" (any case of the extension), else none.
std::optional<std::string> LaboratoryNameOfFile(std::string_view fileName);

// A path's last part, after its last '/': "x.qlab" for "lessons/x.qlab",
// nothing for "lessons/". What a message names the file by.
std::string_view FileNameOf(std::string_view path);

// The name of the laboratory a file holds: NAME for ".../NAME.qlab", else
// the file's name without its last extension ("old" for "old.txt").
std::string LaboratoryNameOfPath(std::string_view path);

}  // namespace quorix::platform
