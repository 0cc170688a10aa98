#include "tests/support/written_decks.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <regex>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/algorithm/string.hpp>

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using Lines = std::vector<std::string>;

constexpr std::size_t kFieldWidth = 8;

// A written real, "-1.234-5" or "12.5", as its value and one unit of the last digit that its field
// could hold. A real is cut only where it fills its field, so "12.5" stands for 12.50000.
std::optional<std::pair<double, double>> RealOf(const std::string& field) {
  static const std::regex real(R"(([-+]?)(\d*)\.(\d*)E?([-+]\d+)?)", std::regex::icase);
  std::smatch parts;
  if (!std::regex_match(field, parts, real) || parts[2].length() + parts[3].length() == 0) {
    return std::nullopt;
  }
  const int exponent = parts[4].matched ? std::stoi(parts[4].str()) : 0;
  const double value = std::stod(parts[1].str() + "0" + parts[2].str() + "." + parts[3].str() +
                                 "0e" + std::to_string(exponent));
  const auto unused = static_cast<int>(kFieldWidth - std::min(kFieldWidth, field.size()));
  return std::pair(value, std::pow(10.0, exponent - static_cast<int>(parts[3].length()) - unused));
}

bool IsInteger(std::string_view field) {
  if (field.starts_with('-')) field.remove_prefix(1);
  return !field.empty() && std::ranges::all_of(field, [](char c) { return std::isdigit(c); });
}

// Case control in words, bulk data in fields of eight columns, and PARAM lines between commas.
Lines FieldsOf(const std::string& line, bool bulk) {
  Lines fields;
  if (!bulk) {
    boost::split(fields, boost::trim_copy(line), boost::is_any_of(" =,()"),
                 boost::token_compress_on);
    return fields;
  }
  if (line.find(',') != std::string::npos) return boost::split(fields, line, boost::is_any_of(","));
  for (std::size_t column = 0; column < std::max(line.size(), kFieldWidth); column += kFieldWidth) {
    fields.push_back(boost::trim_copy(line.substr(std::min(column, line.size()), kFieldWidth)));
  }
  return fields;
}

}  // namespace

std::string FirstDifference(const std::string& one, const std::string& two) {
  const auto linesOf = [](const std::string& deck) {
    Lines lines;
    std::istringstream stream(deck);
    for (std::string line; std::getline(stream, line);) {
      if (!line.starts_with('$')) lines.push_back(line);
    }
    return lines;
  };
  const Lines first = linesOf(one), second = linesOf(two);
  if (first.size() != second.size()) {
    return std::to_string(first.size()) + " lines became " + std::to_string(second.size());
  }
  // Bulk data alone is written without case control, and so without BEGIN BULK.
  bool bulk = std::ranges::find(first, "CEND") == first.end();
  for (std::size_t number = 0; number < first.size(); ++number) {
    const Lines a = FieldsOf(first[number], bulk), b = FieldsOf(second[number], bulk);
    bulk = bulk || first[number].starts_with("BEGIN BULK");
    bool same = a.size() == b.size() && a[0] == b[0];
    for (std::size_t i = 1; same && i < a.size(); ++i) {
      if (a[i] == b[i] || (IsInteger(a[i]) && IsInteger(b[i]))) continue;
      const auto x = RealOf(a[i]), y = RealOf(b[i]);
      same = x && y && std::abs(x->first - y->first) < 9.5 * std::max(x->second, y->second);
    }
    if (!same) {
      return "line " + std::to_string(number + 1) + ": " + first[number] + " became " +
             second[number];
    }
  }
  return {};
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
