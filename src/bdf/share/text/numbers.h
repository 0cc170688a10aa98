// Numbers out of field text, the same in every locale, and what counts as zero.
#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <type_traits>

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

using Vec3 = std::array<double, 3>;

inline constexpr double kZeroTolerance = 1e-11;
inline constexpr int kLargestFieldInt = 99'999'999;

inline bool IsZero(double value) { return std::abs(value) <= kZeroTolerance; }

// An enumerator as the int that the host's dictionaries and groups hold.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr int Key(Enum value) { return static_cast<int>(value); }

// The number at the start of the text; none when there is none, or when an int cannot hold it.
std::optional<int> LeadingInt(std::string_view text);
std::optional<double> LeadingReal(std::string_view text);

// As atoi and atof in the C locale. An integer out of range gives the nearest int.
int ParseInt(std::string_view text);
double ParseReal(std::string_view text);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
