#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorix::virus {

// A text of at most N characters kept in place, for the short fields of a
// virus entry: a list of a million entries then makes no allocation per
// text. It reads like a std::string (size, comparison, joining, conversion);
// a longer text given to it is cut to N characters.
template <std::size_t N>
class ShortText {
  static_assert(N < 256);

 public:
  ShortText() = default;
  ShortText(std::string_view text) { Assign(text); }
  ShortText(const std::string& text) { Assign(text); }
  ShortText(const char* text) { Assign(text); }

  std::string_view View() const { return {chars_.data(), size_}; }
  operator std::string_view() const { return View(); }
  operator std::string() const { return std::string(View()); }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const char* data() const { return chars_.data(); }
  std::string substr(std::size_t pos, std::size_t count = std::string_view::npos) const {
    return std::string(View().substr(pos, count));
  }
  std::size_t find_first_of(std::string_view chars, std::size_t pos = 0) const {
    return View().find_first_of(chars, pos);
  }

  friend bool operator==(const ShortText& a, const ShortText& b) { return a.View() == b.View(); }
  friend bool operator==(const ShortText& a, std::string_view b) { return a.View() == b; }
  friend bool operator==(const ShortText& a, const std::string& b) { return a.View() == b; }
  friend bool operator==(const ShortText& a, const char* b) { return a.View() == b; }
  friend std::string operator+(const std::string& a, const ShortText& b) { return a + std::string(b.View()); }
  friend std::string operator+(const ShortText& a, std::string_view b) {
    return std::string(a.View()).append(b);
  }
  template <class Stream>
  friend Stream& operator<<(Stream& out, const ShortText& text) {
    out << text.View();
    return out;
  }

 private:
  void Assign(std::string_view text) {
    text = text.substr(0, N);
    text.copy(chars_.data(), text.size());
    size_ = static_cast<std::uint8_t>(text.size());
  }

  std::array<char, N> chars_{};
  std::uint8_t size_ = 0;
};

}  // namespace quorix::virus
