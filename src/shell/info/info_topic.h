#pragma once

#include <string>
#include <string_view>

namespace quorix::shell {

// The topics RefreshInfo is called with: each kind of Info window title, and
// "Every Item" for whatever the window shows.
namespace info_topic {
inline constexpr std::string_view kEveryItem = "Every Item";
inline constexpr std::string_view kVirus = "Virus";
inline constexpr std::string_view kRemoveVirus = "remove virus";
inline constexpr std::string_view kMainMemory = "Main Memory";
inline constexpr std::string_view kHardDisk = "Hard disk";
inline constexpr std::string_view kDiskPrefix = "Disk no. ";
inline constexpr std::string_view kVirusPrefix = "Virus: ";
inline constexpr std::string_view kViruses = "Viruses";
// The kind of disk RefreshDiskInfo is called with besides kHardDisk: the
// floppy in drive A:.
inline constexpr std::string_view kFloppyKind = "Disk";
}  // namespace info_topic

// "Disk no. 1" to "Disk no. 5".
std::string FloppyTitle(int number);
// 1 to 5 for a floppy's title, else 0.
int FloppyOfTitle(std::string_view title);

// Whether a change of the topic concerns what a window of this title shows:
// "remove virus", "Main Memory" and "Hard disk" stand for themselves, a title
// that begins with "Virus: " or "Viruses" for "Virus", a floppy's title for
// itself; "Every Item" concerns every one of them. Any other title (the
// window before its first topic) is concerned by nothing.
bool TitleConcerns(std::string_view title, std::string_view topic);

}  // namespace quorix::shell
