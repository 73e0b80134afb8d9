#pragma once

#include <string_view>

// The words of DOS: what the failing file-system operations leave in
// LastError, and what the commands, the utilities and the tools say of a
// line they refuse.
namespace quorix::fsys::message {

inline constexpr std::string_view kInvalidDrive = "Invalid drive";
inline constexpr std::string_view kInvalidPath = "Invalid path or no directory";
inline constexpr std::string_view kFileNotFound = "File not found";
inline constexpr std::string_view kFileNameExists = "File name exists";
inline constexpr std::string_view kWriteProtected = "Disk is write protected";
inline constexpr std::string_view kInsufficientSpace = "Insufficient disk space";
inline constexpr std::string_view kCannotCreateDir = "Directory cannot be created";
inline constexpr std::string_view kDirNotEmpty = "Directory is not empty";
inline constexpr std::string_view kAccessDenied = "Access denied";
inline constexpr std::string_view kInvalidDirectory = "Invalid directory";
inline constexpr std::string_view kInvalidFileName = "Invalid file name";
inline constexpr std::string_view kInvalidParameter = "Invalid parameter";
inline constexpr std::string_view kInvalidParameterCount = "Invalid number of parameters";
inline constexpr std::string_view kBadCommand = "Bad command or file name";
// What the tools, the virus's trace and the desktop say of a disk they may not write.
inline constexpr std::string_view kThisDiskWriteProtected = "This disk is write protected";

}  // namespace quorix::fsys::message
