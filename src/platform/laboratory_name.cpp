/*
 * Checks laboratory names and takes them out of file names and paths, by text alone and without
 * touching the disk. LaboratoryNameOfPath builds on the two functions before it and does not run
 * the check on its result.
 */
#include "platform/laboratory_name.h"

#include <algorithm>

namespace quorix::platform {

std::optional<std::string> LaboratoryNameProblem(std::string_view name) {
  if (name.empty()) return "The name is empty";
  if (name.size() > kLaboratoryNameMax)
    return "The name is longer than " + std::to_string(kLaboratoryNameMax) + " characters";
  for (const char c : name) {
    // Where char is signed, the bytes of UTF-8 letters are negative and would count as control
    // characters below 32.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\') return "The name holds a path separator";
    if (byte < 32 || byte == 127) return "The name holds a control character";
    if (std::string_view(":*?\"<>|").find(c) != std::string_view::npos)
      return std::string("The name holds the character ") + c;
  }
  if (name.find("..") != std::string_view::npos) return "The name holds \"..\"";
  if (name.front() == '.' || name.front() == ' ') return "The name begins with a dot or a blank";
  if (name.back() == ' ') return "The name ends with a blank";
  return std::nullopt;
}

std::optional<std::string> LaboratoryNameOfFile(std::string_view fileName) {
  const std::size_t n = kLaboratoryExtension.size();
  // With <=, a bare ".qlab" gives none rather than an empty name, and the substr below cannot
  // start before the text.
  if (fileName.size() <= n) return std::nullopt;
  const std::string_view ending = fileName.substr(fileName.size() - n);
  // Only the file's side is lowered, so kLaboratoryExtension must stay in small letters.
  const bool matches = std::equal(
      ending.begin(), ending.end(), kLaboratoryExtension.begin(),
      [](char a, char b) { return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b; });
  if (!matches) return std::nullopt;
  return std::string(fileName.substr(0, fileName.size() - n));
}

std::string_view FileNameOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string LaboratoryNameOfPath(std::string_view path) {
  const std::string_view file = FileNameOf(path);
  if (auto name = LaboratoryNameOfFile(file)) return std::move(*name);
  // A leading dot, "." and ".." begin a name, not an extension.
  const std::size_t dot = file.rfind('.');
  // ".." needs its own test, as its last dot is at 1, not 0. "a.b.txt" gives "a.b", and ".profile"
  // stays whole.
  if (dot == std::string_view::npos || dot == 0 || file == "..") return std::string(file);
  return std::string(file.substr(0, dot));
}

}  // namespace quorix::platform
