// The format's spellings of numbers, and their conversion to C notation without loss of digits.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace deck {

// A number taken apart; its views point into the text it was read from.
struct Number {
  std::string_view mantissa;  // with its sign, unless that is a plus
  std::string_view exponent;  // with its sign if it has one; empty when there is no exponent
  bool hasPoint = false;

  bool IsInteger() const { return !hasPoint && exponent.empty(); }
};

// Reads upper-case text without blanks: 12, 1.5, 1.-5, 1.5D+3, 70E6.
std::optional<Number> ParseNumber(std::string_view text);

// C notation with a point, or nothing when the value is too large for a double.
std::optional<std::string> RealText(const Number& number);

// The shortest such text that reads back as the (finite) value.
std::string RealText(double value);

// The value of text in C notation; 0 when it is blank.
double RealValue(std::string_view text);

// Like atoi, but saturating.
int LeadingInteger(std::string_view text);

}  // namespace deck
