// Character tests and trimming for deck text, the same in every locale.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace deck {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
constexpr bool IsLetter(char c) { return ToUpper(c) >= 'A' && ToUpper(c) <= 'Z'; }
constexpr bool IsNameCharacter(char c) { return IsLetter(c) || IsDigit(c) || c == '_'; }

// Page breaks and the DOS end-of-file byte count as blanks.
constexpr bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r') || c == '\x1a'; }

constexpr std::string_view TrimLeft(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

constexpr std::string_view TrimRight(std::string_view text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

constexpr std::string_view Trim(std::string_view text) { return TrimLeft(TrimRight(text)); }

// Like substr, but empty past the end.
constexpr std::string_view Slice(std::string_view text, size_t start,
                                 size_t count = std::string_view::npos) {
  return text.substr(std::min(start, text.size()), count);
}

inline std::string UpperCase(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(), ToUpper);
  return upper;
}

constexpr bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return ToUpper(x) == ToUpper(y); });
}

constexpr bool StartsIgnoringCase(std::string_view text, std::string_view start) {
  return EqualIgnoringCase(text.substr(0, start.size()), start);
}

// The letters and digits that the text starts with.
constexpr std::string_view LeadingName(std::string_view text) {
  size_t size = 0;
  while (size < text.size() && IsNameCharacter(text[size])) ++size;
  return text.substr(0, size);
}

// Removes the first blank-separated word from the text and returns it.
constexpr std::string_view TakeWord(std::string_view& text) {
  text = TrimLeft(text);
  size_t size = 0;
  while (size < text.size() && !IsBlank(text[size])) ++size;
  const std::string_view word = text.substr(0, size);
  text.remove_prefix(size);
  return word;
}

}  // namespace deck
