// The opening of every importer, and the fields of its card as numbers and text.
#pragma once

#include <array>
#include <boost/container/small_vector.hpp>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "src/bdf/share/framework/sub_part.h"
#include "src/bdf/share/text/numbers.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// Field 0 is the card name. A field past the end is blank, and a blank one reads as 0.
class CardFields {
 public:
  CardFields() = default;  // of no card at all
  explicit CardFields(std::vector<std::string> fields);
  // Of texts that outlive this: fields from 1 on that stand in `packed` one after the other, each
  // followed by `fieldEnd`, which none of them holds.
  CardFields(std::string_view name, std::string_view packed, char fieldEnd);
  // The `count` fields of `card` from `first` on, the first of them as the name.
  CardFields(const CardFields& card, std::size_t first, std::size_t count);

  std::size_t Size() const { return starts_.size(); }
  std::string_view Name() const { return Text(0); }
  std::string_view Text(std::size_t i) const {
    if (i == 0 || i >= Size()) return i == 0 ? name_ : std::string_view();
    return {text_ + starts_[i - 1], starts_[i] - starts_[i - 1] - 1};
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

  // The fields from `first` on.
  std::vector<std::string_view> From(std::size_t first) const;

  // For values that the model has no place for: whether any of the fields holds a word or a number
  // other than zero.
  bool AnyGiven(std::size_t first, std::size_t count = 1) const;

  // Names what the deck gives behind the card's last field, from `end` on, which a later form of
  // the card may read but this one does not.
  void WarnOfFieldsBehind(std::size_t end) const;

  // A word that the format does not know in a field that takes one of `known`, which a solver
  // refuses, as a message names it; none for a blank or a known word.
  std::optional<std::string> UnknownWord(std::size_t index, std::string_view name,
                                         std::initializer_list<std::string_view> known) const;
  // Names such a word, and how it is read all the same.
  void WarnOfUnknownWord(std::size_t index, std::string_view name,
                         std::initializer_list<std::string_view> known,
                         std::string_view readAs) const;

 private:
  std::shared_ptr<const std::string> kept_;  // the texts, unless they live elsewhere
  std::string_view name_;
  const char* text_ = nullptr;
  // Where each field from 1 on starts in `text_`, and where the last one's end is followed. A card
  // may have millions of fields, so these take four bytes a field rather than a view's sixteen.
  boost::container::small_vector<std::uint32_t, 24> starts_;  // most cards hold fewer
};

// Fetches the fields and makes the card the subject of messages; none when it has too few. The
// fields may be views into the card, so they must not outlive it.
std::optional<CardFields> OpenCard(const QxVmkTransBaseObj* card, std::size_t minimumFields);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
