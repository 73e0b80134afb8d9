#include "shell/info/info_topic.h"

namespace quorix::shell {

using namespace info_topic;

std::string FloppyTitle(int number) { return std::string(kDiskPrefix) + std::to_string(number); }

int FloppyOfTitle(std::string_view title) {
  if (!title.starts_with(kDiskPrefix) || title.size() != kDiskPrefix.size() + 1) return 0;
  const char digit = title.back();
  return digit >= '1' && digit <= '5' ? digit - '0' : 0;
}

bool TitleConcerns(std::string_view title, std::string_view topic) {
  std::string_view kind;
  if (title == kRemoveVirus || title == kMainMemory || title == kHardDisk) {
    kind = title;
  } else if (title.starts_with(kVirusPrefix) || title.starts_with(kViruses)) {
    kind = kVirus;
  } else if (FloppyOfTitle(title) != 0) {
    kind = title;
  } else {
    return false;
  }
  return topic == kEveryItem || topic == kind;
}

}  // namespace quorix::shell
