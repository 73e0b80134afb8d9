#include "fsys/paths.h"

#include <memory>
#include <vector>

#include "fsys/sim_dir.h"

namespace quorix::fsys {

std::string LastComponent(std::string_view text) {
  const auto slash = text.rfind('\\');
  return std::string(slash == std::string_view::npos ? text : text.substr(slash + 1));
}

std::string FullPath(const SimDir& dir) {
  // Walked up once and written once, so that a deep tree costs its depth,
  // not its depth squared.
  std::vector<std::shared_ptr<const SimDir>> chain;  // from dir up to the top, which has no parent
  std::size_t length = 1;
  for (std::shared_ptr<const SimDir> at = dir.Parent(); at; at = at->Parent()) chain.push_back(at);
  if (chain.empty()) return "\\";
  length += dir.name.size() + 1;
  for (const auto& d : chain) length += d->name.size() + 1;
  std::string path;
  path.reserve(length);
  path += '\\';
  // Each directory below the top: a backslash unless its parent is a root, then its name.
  const auto append = [&path](const SimDir& d, const SimDir& parent) {
    if (!parent.IsRoot()) path += '\\';
    path += d.name;
  };
  for (std::size_t i = chain.size() - 1; i > 0; --i) append(*chain[i - 1], *chain[i]);
  append(dir, *chain.front());
  return path;
}

}  // namespace quorix::fsys
