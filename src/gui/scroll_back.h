#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include "base/fifo.h"

namespace quorix::gui {

// The console's rows that scrolled away at the top, and how far the view is
// turned back from the live rows. Together with the live rows it keeps the
// last kRowsKept rows.
class ScrollBack {
 public:
  static constexpr std::size_t kRowsKept = 200;

  explicit ScrollBack(int liveRows);

  void RowScrolledAway(std::string_view text);
  void Clear();  // nothing kept, the view live

  int Back() const { return back_; }  // rows the view is turned back; 0 is the live view
  bool Live() const { return back_ == 0; }
  // Turns the view back (+) or forward (-), no further than what is kept or
  // than the live rows; true when it moved.
  bool Turn(int rows);
  void ToLive() { back_ = 0; }

  // The kept text the view shows in a row (1..live rows) while turned back;
  // a row past what scrolled away is a live row: its number among the live rows.
  struct ViewRow {
    std::string_view kept;  // when it scrolled away
    int liveRow = 0;        // else the live row shown there
  };
  ViewRow RowInView(int row) const;

 private:
  std::size_t liveRows_;
  base::Fifo<std::string> away_;  // oldest first
  int back_ = 0;
};

}  // namespace quorix::gui
