// The opening of every importer, and the fields of its card as numbers and text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/python/object_fwd.hpp>

#include "src/bdf/share/framework/sub_part.h"
#include "src/bdf/share/text/numbers.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// Field 0 is the card name. A field past the end is blank, and a blank one reads as 0. The fields
// are kept end to end in one text, since a card may have millions of them.
class CardFields {
 public:
  explicit CardFields(const std::vector<std::string>& fields);
  // Each field followed by `end`, which none holds.
  CardFields(std::string packed, char end);

  std::size_t Size() const { return ends_.size(); }
  std::string_view Name() const { return Text(0); }
  std::string_view Text(std::size_t i) const {
    if (i >= Size()) return {};
    const std::uint32_t start = i == 0 ? 0 : ends_[i - 1] + 1;
    return std::string_view(text_).substr(start, ends_[i] - start);
  }
  bool IsBlank(std::size_t i) const { return Text(i).empty(); }
  int Int(std::size_t i) const { return ParseInt(Text(i)); }
  double Real(std::size_t i) const { return ParseReal(Text(i)); }
  double RealOr(std::size_t i, double ifBlank) const { return IsBlank(i) ? ifBlank : Real(i); }

  // These throw for a field without a number, which refuses the card.
  int RequiredInt(std::size_t i) const { return LeadingInt(Text(i)).value(); }
  double RequiredReal(std::size_t i) const { return LeadingReal(Text(i)).value(); }

  template <std::size_t N>
  std::array<int, N> Ints(std::size_t first) const {
    std::array<int, N> values;
    for (std::size_t i = 0; i < N; ++i) values[i] = Int(first + i);
    return values;
  }

  template <std::size_t N>
  std::array<double, N> Reals(std::size_t first) const {
    std::array<double, N> values;
    for (std::size_t i = 0; i < N; ++i) values[i] = Real(first + i);
    return values;
  }

  // The fields from `first` on, at most `count` of them.
  std::vector<std::string_view> From(std::size_t first, std::size_t count = SIZE_MAX) const;

  // For values that the model has no place for: whether any of the fields holds a word or a number
  // other than zero.
  bool AnyGiven(std::size_t first, std::size_t count = 1) const;

  // Names what the deck gives behind the card's last field, from `end` on, which a later form of
  // the card may read but this one does not.
  void WarnOfFieldsBehind(std::size_t end) const;

 private:
  std::string text_;
  std::vector<std::uint32_t> ends_;  // of each field in the text, where a byte follows it
};

CardFields FieldsOf(const boost::python::object& card);

// Fetches the fields and makes the card the subject of messages; none when it has too few.
std::optional<CardFields> OpenCard(const QxVmkTransBaseObj* card, std::size_t minimumFields);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
