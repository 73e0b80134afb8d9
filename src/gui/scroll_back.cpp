/*
 * Queues the rows that left the live screen and counts in back_ how far the view is turned into
 * them.
 */
#include "gui/scroll_back.h"

#include <algorithm>

namespace quorix::gui {

ScrollBack::ScrollBack(int liveRows) : liveRows_(static_cast<std::size_t>(std::max(1, liveRows))) {}

void ScrollBack::RowScrolledAway(std::string_view text) {
  away_.push_back(std::string(text));
  // The live rows count towards kRowsKept: with 25 of them, 175 are kept here.
  const std::size_t room = kRowsKept > liveRows_ ? kRowsKept - liveRows_ : 0;
  while (away_.size() > room) away_.pop_front();
  // A turned-back view stays on the rows it shows while more scroll away.
  if (back_ != 0) back_ = std::min(back_ + 1, static_cast<int>(away_.size()));
}

void ScrollBack::Clear() {
  away_.clear();
  back_ = 0;
}

bool ScrollBack::Turn(int rows) {
  const int before = back_;
  back_ = std::clamp(back_ + rows, 0, static_cast<int>(away_.size()));
  return back_ != before;
}

ScrollBack::ViewRow ScrollBack::RowInView(int row) const {
  // With 10 rows kept and back_ at 3, row 1 is index 7; row 4 is index 10, past the end, hence
  // live row 1.
  const int index = static_cast<int>(away_.size()) - back_ + (row - 1);
  if (index < static_cast<int>(away_.size())) return ViewRow{away_[static_cast<std::size_t>(index)], 0};
  return ViewRow{{}, index - static_cast<int>(away_.size()) + 1};
}

}  // namespace quorix::gui
