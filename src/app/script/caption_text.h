#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorix::script {

// A caption's box at the lower right of the screen: the lines of text that
// fit across it, and the most it holds between the menu bar and the bottom
// with its footer.
inline constexpr std::size_t kCaptionColumns = 37;
inline constexpr std::size_t kCaptionMaxLines = 33;

// Whether "|" in the text breaks a line (an author's caption) or is a
// character like any other (a message quoted as it was written).
enum class Bars { BreakLines, AsWritten };

// The lines of a caption: "|" breaks a line, and a line longer than
// `columns` is wrapped at its last blank that fits (a word longer than the
// line is cut). UTF-8 in, code page 437 out.
std::vector<std::string> CaptionLines(std::string_view utf8, std::size_t columns = kCaptionColumns,
                                      Bars bars = Bars::BreakLines);

// Why the text does not fit a caption's box that also holds `otherLines`
// lines (a question's list, the answer's heading), or empty when it fits.
std::string CaptionMisfit(std::string_view utf8, std::size_t otherLines = 0);

}  // namespace quorix::script
