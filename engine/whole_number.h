#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace engine {

// A whole number from 0 up, written in digits only (no sign, blank or
// fraction), that fits `T`; nothing for any other text. The headless
// runner's options and its script lines read their counts by this one rule.
template <typename T>
std::optional<T> wholeNumberIn(std::string_view text) {
  T value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || text.front() == '-' || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace engine
