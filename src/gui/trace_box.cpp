#include "gui/trace_box.h"

#include "gui/message_box.h"
#include "gui/toolkit.h"

namespace quorix::gui {

namespace {
// Black on light grey, as every box of the laboratory.
constexpr int kTextColour = 1;
constexpr int kBackColour = 2;
}  // namespace

void TraceBox::Show(std::string_view line1, std::string_view line2, std::string_view line3) {
  if (!traceMode_) return;
  MessageBox(toolkit_, x_, y_, kTextColour, kBackColour, line1, line2, line3);
}

}  // namespace quorix::gui
