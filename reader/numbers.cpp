/*
 * Takes the format's number spellings apart and rewrites them in C notation, character by
 * character so that no digit is rounded. ParseNumber splits a text into views of mantissa and
 * exponent, and RealText joins them again, using LeadingInteger and RealValue only to judge the
 * magnitude. The parsed text must therefore outlive that call.
 */
#include "reader/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "reader/text.h"

namespace deck {
namespace {

size_t SkipDigits(std::string_view text, size_t at) {
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at;
}

size_t SkipSign(std::string_view text, size_t at) {
  return at < text.size() && (text[at] == '+' || text[at] == '-') ? at + 1 : at;
}

}  // namespace

std::optional<Number> ParseNumber(std::string_view text) {
  Number number;
  const size_t firstDigit = SkipSign(text, 0);
  size_t end = SkipDigits(text, firstDigit);
  number.hasPoint = end < text.size() && text[end] == '.';
  if (number.hasPoint) end = SkipDigits(text, end + 1);
  // Refuses "", "+" and "." for want of a digit, so text.front() below has a character to read.
  if (end - firstDigit == (number.hasPoint ? 1U : 0U)) return std::nullopt;
  const size_t start = text.front() == '+' ? 1 : 0;
  number.mantissa = text.substr(start, end - start);
  if (end == text.size()) return number;

  // The letter is optional: "1.-5" stops at the minus, and its exponent is "-5".
  if (text[end] == 'E' || text[end] == 'D') ++end;
  const size_t digits = SkipSign(text, end);
  if (digits == text.size() || SkipDigits(text, digits) != text.size()) return std::nullopt;
  number.exponent = text.substr(end);
  return number;
}

std::optional<std::string> RealText(const Number& number) {
  std::string text(number.mantissa);
  if (!number.hasPoint) text += '.';
  if (!number.exponent.empty()) (text += 'E') += number.exponent;

  constexpr int kSafeMagnitude = 100;
  const int exponent = LeadingInteger(number.exponent);
  // Under 100 characters and exponents within 99 stay far inside a double's range, so no
  // conversion is needed.
  if (text.size() < kSafeMagnitude && exponent > -kSafeMagnitude && exponent < kSafeMagnitude) {
    return text;
  }
  if (std::isnormal(RealValue(text))) return text;
  const bool isZero = number.mantissa.find_first_of("123456789") == std::string_view::npos;
  // Zero, overflow and underflow all arrive here: "0E200" and "1E-400" become "0.", while "1E400"
  // gives nothing.
  if (isZero || (exponent < 0 && text.size() < kSafeMagnitude)) return "0.";
  return std::nullopt;
}

std::string RealText(double value) {
  std::array<char, 32> buffer{};
  char* const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
  std::string text(buffer.data(), end);
  std::replace(text.begin(), text.end(), 'e', 'E');
  if (text.find('.') == std::string::npos) {
    // "1E+20" becomes "1.E+20"; without an E the point goes last.
    text.insert(std::min(text.find('E'), text.size()), 1, '.');
  }
  return text;
}

double RealValue(std::string_view text) {
  // Stays 0 when from_chars fails, also when out of range, which RealText relies on.
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

int LeadingInteger(std::string_view text) {
  using Limits = std::numeric_limits<int>;
  // Ids and counts are a few digits, which cannot overflow: millions of fields take this way.
  const size_t first = SkipSign(text, 0);
  const size_t safeEnd = std::min(text.size(), first + Limits::digits10);
  int value = 0;
  size_t at = first;
  for (; at < safeEnd && IsDigit(text[at]); ++at) value = 10 * value + (text[at] - '0');
  if (at == text.size() || !IsDigit(text[at])) return text.starts_with('-') ? -value : value;

  int64_t magnitude = value;
  for (; at < text.size() && IsDigit(text[at]); ++at) {
    // The cap is one above the maximum so that "-2147483648" keeps its value.
    magnitude = std::min(magnitude * 10 + (text[at] - '0'), int64_t{Limits::max()} + 1);
  }
  return static_cast<int>(std::clamp<int64_t>(text.starts_with('-') ? -magnitude : magnitude,
                                              Limits::min(), Limits::max()));
}

}  // namespace deck
