#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace quorix::base {

// Base of every list element: disks, directories, files, resident programs.
// The virtual destructor is the one operation (Done) that frees a node whose
// exact kind is not known.
class RingNode {
 public:
  virtual ~RingNode() = default;
};

// The one list structure of the system. The nodes are held by shared
// ownership: a list keeps its nodes alive, and whoever else holds a node
// (a running program holds its own file) keeps it alive after the list lets
// go of it. Enumeration yields the nodes in the order they were appended.
//
// Loops that may change the list while they walk it use RingFirst/RingNext
// (a node taken out meanwhile simply ends the walk) or walk a Snapshot; the
// range-for over the list itself must not change the list.
template <class T>
class RingList {
 public:
  using Node = std::shared_ptr<T>;

  RingList() = default;
  RingList(const RingList&) = delete;
  RingList& operator=(const RingList&) = delete;
  ~RingList() { RingDisposeAll(); }

  // Empties the list; nodes nobody else holds are freed.
  void RingInit() { RingDisposeAll(); }
  bool RingIsEmpty() const { return nodes_.empty(); }
  std::size_t Count() const { return nodes_.size(); }

  // None for an empty list.
  T* RingFirst() const { return nodes_.empty() ? nullptr : nodes_.front().get(); }
  T* RingLast() const { return nodes_.empty() ? nullptr : nodes_.back().get(); }
  // None when node is the last one, or when it is not (or no longer) in the list.
  T* RingNext(const T* node) const {
    auto it = Find(node);
    if (it == nodes_.end() || std::next(it) == nodes_.end()) return nullptr;
    return std::next(it)->get();
  }

  // A node already in the list, or none, is not added a second time.
  void RingAppend(Node node) {
    static_assert(std::is_base_of_v<RingNode, T>);  // here: T may be incomplete at the list's declaration
    if (!node || Contains(node.get())) return;
    nodes_.push_back(std::move(node));
  }

  // Takes the node out and hands it back; never destroys it. A node that is
  // not in the list leaves the list unchanged and gives none.
  Node RingRemove(const T* node) {
    auto it = Find(node);
    if (it == nodes_.end()) return nullptr;
    Node taken = std::move(*it);
    nodes_.erase(it);
    return taken;
  }

  // First node first: each is taken out of the list before it is let go.
  void RingDisposeAll() {
    while (!nodes_.empty()) {
      Node first = std::move(nodes_.front());
      nodes_.erase(nodes_.begin());
      first.reset();
    }
  }

  bool Contains(const T* node) const { return node != nullptr && Find(node) != nodes_.end(); }
  // The list's own reference to node, or none when it is not in the list.
  Node Share(const T* node) const {
    auto it = Find(node);
    return it == nodes_.end() ? nullptr : *it;
  }
  std::vector<Node> Snapshot() const { return nodes_; }

  auto begin() const { return nodes_.cbegin(); }
  auto end() const { return nodes_.cend(); }

 private:
  auto Find(const T* node) const {
    return std::find_if(nodes_.begin(), nodes_.end(), [node](const Node& n) { return n.get() == node; });
  }

  std::vector<Node> nodes_;
};

}  // namespace quorix::base
