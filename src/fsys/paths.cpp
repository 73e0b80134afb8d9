#include "fsys/paths.h"

#include "fsys/sim_dir.h"

namespace quorix::fsys {

std::string LastComponent(std::string_view text) {
  const auto slash = text.rfind('\\');
  return std::string(slash == std::string_view::npos ? text : text.substr(slash + 1));
}

std::string FullPath(const SimDir& dir) {
  const auto parent = dir.Parent();
  if (!parent) return "\\";
  std::string path = FullPath(*parent);
  if (!parent->IsRoot()) path += '\\';
  return path + dir.name;
}

}  // namespace quorix::fsys
