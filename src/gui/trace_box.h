#pragma once

#include <string_view>

namespace quorix::gui {

struct Toolkit;

// The box in which the viruses and the tools explain each step while Trace
// Mode is on. It comes back wherever the user left the last one; with Trace
// Mode off nothing shows and nothing waits.
class TraceBox {
 public:
  static constexpr int kStartX = 310;
  static constexpr int kStartY = 207;

  explicit TraceBox(Toolkit& toolkit) : toolkit_(toolkit) {}

  // Whether each step of a virus is explained in a box; on at start.
  bool TraceMode() const { return traceMode_; }
  void SetTraceMode(bool on) { traceMode_ = on; }

  // The arrow pointer while the box waits to be closed, the hourglass after.
  void Show(std::string_view line1, std::string_view line2, std::string_view line3);

  int X() const { return x_; }
  int Y() const { return y_; }

 private:
  Toolkit& toolkit_;
  bool traceMode_ = true;
  int x_ = kStartX;
  int y_ = kStartY;
};

}  // namespace quorix::gui
