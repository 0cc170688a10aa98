/*
 * Reads numbers from the front of a text, first by a quick path for plain fields and then by a
 * slower one for blanks, signs and trailing characters. The Leading functions report failure as an
 * empty optional, while the Parse functions turn it into 0. They part on integer overflow: for
 * "99999999999" LeadingInt gives none and ParseInt the largest int.
 */
#include "src/bdf/share/text/numbers.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <limits>
#include <string>

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

std::errc ReadInt(std::string_view text, int& value) {
  // Most fields are a few plain digits, which cannot overflow.
  constexpr std::size_t kSafeDigits = std::numeric_limits<int>::digits10;
  if (!text.empty() && text.size() <= kSafeDigits) {
    int digits = 0;
    std::size_t at = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
      digits = 10 * digits + (text[at] - '0');
    }
    if (at == text.size()) {
      value = digits;
      return std::errc();
    }
  }
  while (!text.empty() && (text[0] == ' ' || (text[0] >= '\t' && text[0] <= '\r'))) {
    text.remove_prefix(1);
  }
  // from_chars accepts no plus sign, so it is removed here. "+-5" keeps its plus and fails, where
  // removing it would read -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const std::errc error = std::from_chars(text.data(), text.data() + text.size(), value).ec;
  // from_chars leaves the value untouched on overflow, so the nearest int is set here. Text
  // without a number leaves it untouched too, which is why callers start from 0.
  if (error == std::errc::result_out_of_range) {
    value = text[0] == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
  }
  return error;
}

}  // namespace

std::optional<int> LeadingInt(std::string_view text) {
  int value = 0;
  if (ReadInt(text, value) != std::errc()) return std::nullopt;
  return value;
}

std::optional<double> LeadingReal(std::string_view text) {
  if (text.empty()) return std::nullopt;
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Accepted only when the whole text was used; "1.5abc" goes on to strtod_l, which reads 1.5.
  if (error == std::errc() && end == text.data() + text.size()) return value;

  // Leading blanks, a plus sign and overflow are left to the slower C library. Its "C" locale is a
  // constant that needs no freeing.
  static const locale_t kCLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  // A string_view need not end in a null character, which strtod_l relies on.
  const std::string terminated(text);
  char* stop = nullptr;
  value = strtod_l(terminated.c_str(), &stop, kCLocale);
  if (stop == terminated.c_str()) return std::nullopt;
  return value;
}

int ParseInt(std::string_view text) {
  int value = 0;
  ReadInt(text, value);
  return value;
}

double ParseReal(std::string_view text) { return LeadingReal(text).value_or(0.0); }

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
