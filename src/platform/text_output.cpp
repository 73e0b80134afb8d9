#include "platform/text_output.h"

#include <cstdio>

namespace quorix::platform {
namespace {

class StandardErrorOutput final : public TextOutput {
 public:
  void Write(std::string_view text) override {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
  }
};

}  // namespace

TextOutput& StandardError() {
  // Stateless, so one shared instance holds no state of a lab.
  static StandardErrorOutput output;
  return output;
}

}  // namespace quorix::platform
