// The opening of every importer, and the fields of its card as numbers and text.
#pragma once

#include <array>
#include <boost/container/small_vector.hpp>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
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
  using Views = boost::container::small_vector<std::string_view, 24>;  // most cards hold fewer

  CardFields() = default;  // of no card at all
  explicit CardFields(std::vector<std::string> fields);
  // Of texts that outlive this, such as those of the card that an importer is reading.
  explicit CardFields(Views fields) : fields_(std::move(fields)) {}

  std::size_t Size() const { return fields_.size(); }
  std::string_view Name() const { return Text(0); }
  std::string_view Text(std::size_t i) const {
    return i < Size() ? fields_[i] : std::string_view();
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
  std::span<const std::string_view> From(std::size_t first) const {
    return std::span(fields_.data(), Size()).subspan(std::min(first, Size()));
  }

  // For values that the model has no place for: whether any of the fields holds a word or a number
  // other than zero.
  bool AnyGiven(std::size_t first, std::size_t count = 1) const;

  // Names what the deck gives behind the card's last field, from `end` on, which a later form of
  // the card may read but this one does not.
  void WarnOfFieldsBehind(std::size_t end) const;

 private:
  // OpenCard fills the views of a card of the deck's own in place.
  friend std::optional<CardFields> OpenCard(const QxVmkTransBaseObj* card,
                                            std::size_t minimumFields);

  std::shared_ptr<const std::vector<std::string>> kept_;  // the texts, unless they live elsewhere
  Views fields_;
};

// Fetches the fields and makes the card the subject of messages; none when it has too few. The
// fields may be views into the card, so they must not outlive it.
std::optional<CardFields> OpenCard(const QxVmkTransBaseObj* card, std::size_t minimumFields);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
