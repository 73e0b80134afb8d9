/*
 * Keeps the failure texts as compile-time views of string literals, so passing one on copies no
 * characters and it stays valid for the whole run.
 */
#pragma once

#include <string_view>

// The words of DOS that the failing file-system operations leave in LastError.
namespace quorix::fsys::message {

// ParsePathSpec leaves this for any path without a drive, so finding it in LastError does not
// prove that a command failed.
inline constexpr std::string_view kInvalidDrive = "Invalid drive";
inline constexpr std::string_view kInvalidPath = "Invalid path or no directory";
inline constexpr std::string_view kFileNotFound = "File not found";
inline constexpr std::string_view kFileNameExists = "File name exists";
inline constexpr std::string_view kWriteProtected = "Disk is write protected";
inline constexpr std::string_view kInsufficientSpace = "Insufficient disk space";
inline constexpr std::string_view kCannotCreateDir = "Directory cannot be created";
inline constexpr std::string_view kDirNotEmpty = "Directory is not empty";
inline constexpr std::string_view kAccessDenied = "Access denied";

}  // namespace quorix::fsys::message
