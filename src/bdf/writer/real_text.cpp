#include "src/bdf/writer/real_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

constexpr int kRealWidth = 8;
constexpr int kMostLeadingZeros = 3;  // behind the point; %g takes an exponent for more
constexpr std::array kPowersOfTen = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};

using Buffer = std::array<char, 32>;

// Most reals of a deck need no exponent and are far from a rounding tie. Scaled to an integer they
// print several times faster than the library prints them. Empty for all others.
std::string_view PrintPlain(double value, int precision, Buffer& buffer) {
  if (precision >= kRealWidth) return {};
  const double size = std::abs(value);
  int decimals = 0;
  while (size != 0.0 && size * kPowersOfTen[decimals] < kPowersOfTen[precision - 1]) {
    if (++decimals > precision + kMostLeadingZeros) return {};
  }
  const double scaled = size * kPowersOfTen[decimals];
  if (scaled >= kPowersOfTen[precision] - 1.0) return {};
  auto digits = static_cast<unsigned>(std::lrint(scaled));
  if (std::abs(scaled - digits) > 0.49) return {};

  for (; decimals > 0 && digits % 10 == 0; --decimals) digits /= 10;
  char* first = buffer.end();
  for (; decimals > 0; --decimals, digits /= 10) *--first = static_cast<char>('0' + digits % 10);
  *--first = '.';
  for (; digits > 0; digits /= 10) *--first = static_cast<char>('0' + digits % 10);
  if (size == 0.0) *--first = '0';
  if (std::signbit(value)) *--first = '-';
  return {first, buffer.end()};
}

// From 1e-4 to 1e-3 the zeros behind the point take a column more than an exponent does.
std::string CutPlain(std::string_view plain) {
  const std::size_t point = plain.starts_with('-') ? 1 : 0;
  if (plain.size() <= kRealWidth || plain[kRealWidth] == '0' ||
      !plain.substr(point).starts_with(".000")) {
    return std::string(plain.substr(0, kRealWidth));
  }
  const std::size_t first = point + 1 + kMostLeadingZeros;
  return std::string(plain.substr(0, point)) + plain[first] + '.' +
         std::string(plain.substr(first + 1, kRealWidth - first)) + "-4";
}

}  // namespace

std::string RealText(double value, int precision) {
  Buffer buffer;
  if (const std::string_view plain = PrintPlain(value, precision, buffer); !plain.empty()) {
    return CutPlain(plain);
  }
  const std::string_view printed(
      buffer.begin(),
      std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::general, precision)
          .ptr);

  const std::size_t letter = std::min(printed.find('e'), printed.size());
  std::string text(printed.substr(0, letter));
  if (text.find('.') == std::string::npos) {
    text += '.';
  } else if (text.starts_with("0.") || text.starts_with("-0.")) {
    text.erase(text.find('0'), 1);
  }
  if (letter == printed.size()) return CutPlain(text);
  std::string exponent(printed.substr(letter + 1));
  if (exponent[1] == '0') exponent.erase(1, 1);
  text.resize(std::min(text.size(), kRealWidth - exponent.size()));
  return text + exponent;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
