// Fields that take more than a number to read: id lists, component digits, and tests of a text.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// No list expands to more, whatever its THRU ranges say.
inline constexpr std::size_t kMaxListedIds = 2'000'000;

// Single ids and "a THRU b [BY s]" ranges. Throws for a field that is no id, for a step below 1
// and for more than kMaxListedIds ids.
std::vector<int> ExpandIdList(std::span<const std::string_view> fields);

// The same, but a range of any width gives only the ids of `existing`, which is sorted. A single
// id is listed whether it exists or not.
std::vector<int> ExpandIdList(std::span<const std::string_view> fields,
                              std::span<const int> existing);

// 1 for each of the components 1 to 6 that is named.
using DofFlags = std::array<int, 6>;

// Reads up to the first character that is no component. Seven characters or more are an error.
DofFlags ComponentStringToFlags(std::string_view text);

// Three flags with `rotational` are the components 4 to 6.
std::string ComponentFlagsToString(std::span<const int> flags, bool rotational = false,
                                   int offset = 0);

// The element and constraint cards know the two under these names.
inline DofFlags ParseDofComponents(std::string_view text) { return ComponentStringToFlags(text); }
inline std::string FormatDofComponents(std::span<const int> flags, bool rotational = false,
                                       int offset = 0) {
  return ComponentFlagsToString(flags, rotational, offset);
}

// Digits only, without a sign.
bool IsIntegerText(std::string_view text);

// A point or a signed exponent makes a real: "1.5" and "1E+5" are, "12" and "1E5" are not.
bool IsRealText(std::string_view text);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
