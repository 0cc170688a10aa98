/*
 * Presents a card's fields as views into one run of text, cut by a list of offsets. OpenCard
 * begins an import: it fetches the fields, makes the card the subject of messages, then checks
 * their number. The text is either owned here and shared between copies, or lies elsewhere and
 * must outlive the views.
 */
#include "src/bdf/python/card_fields.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <stdexcept>

#include "src/bdf/python/card_object.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

std::uint32_t Offset(std::size_t offset) {
  if (offset > std::numeric_limits<std::uint32_t>::max()) {
    throw std::length_error("a card of more than 4 GB of text");
  }
  return static_cast<std::uint32_t>(offset);
}

}  // namespace

// GRID, 1, blank, 2.5 gives offsets 0, 2, 3, 7 behind the name. A field's length is the distance
// to the next offset less one for the end mark, so the blank gets 3 - 2 - 1 = 0.
CardFields::CardFields(std::vector<std::string> fields) {
  std::string texts;
  for (const std::string& field : fields) (texts += field) += '\0';
  // Held by pointer, so that the text keeps its address when the object is copied or moved.
  kept_ = std::make_shared<const std::string>(std::move(texts));
  if (fields.empty()) return;
  name_ = std::string_view(*kept_).substr(0, fields.front().size());
  text_ = kept_->data() + fields.front().size() + 1;
  starts_.reserve(fields.size());
  std::size_t start = 0;
  starts_.push_back(0);
  for (std::size_t i = 1; i < fields.size(); ++i) {
    start += fields[i].size() + 1;
    starts_.push_back(Offset(start));
  }
}

CardFields::CardFields(std::string_view name, std::string_view packed, char fieldEnd)
    : name_(name), text_(packed.data()) {
  // Counted first, so that the room of a card of millions of fields is taken once.
  starts_.resize(1 + std::count(packed.begin(), packed.end(), fieldEnd));
  starts_[0] = 0;
  std::size_t field = 1;
  for (std::size_t end = 0; end < packed.size(); ++end) {
    if (packed[end] == fieldEnd) starts_[field++] = Offset(end + 1);
  }
}

// Needs `first + count` within the card. Offset `first` is where the field after the new name
// starts, so the slice fits without rebasing: from 2 on, offsets 0, 2, 3, 7 become 3, 7.
CardFields::CardFields(const CardFields& card, std::size_t first, std::size_t count)
    : kept_(card.kept_),
      name_(card.Text(first)),
      text_(card.text_),
      starts_(card.starts_.begin() + static_cast<std::ptrdiff_t>(first),
              card.starts_.begin() + static_cast<std::ptrdiff_t>(first + count)) {}

std::vector<std::string_view> CardFields::From(std::size_t first) const {
  std::vector<std::string_view> texts;
  // The minimum keeps the unsigned difference from wrapping when `first` lies past the end.
  texts.reserve(Size() - std::min(first, Size()));
  for (std::size_t i = first; i < Size(); ++i) texts.push_back(Text(i));
  return texts;
}

bool CardFields::AnyGiven(std::size_t first, std::size_t count) const {
  // Compares a difference, as `first + count` could overflow.
  for (std::size_t i = first; i < Size() && i - first < count; ++i) {
    // A word has no leading number, and an empty optional differs from 0.0, so it counts as given.
    if (!IsBlank(i) && LeadingReal(Text(i)) != 0.0) return true;
  }
  return false;
}

void CardFields::WarnOfFieldsBehind(std::size_t end) const {
  if (AnyGiven(end, Size())) Warn("what it gives behind its last field is left out");
}

std::optional<std::string> CardFields::UnknownWord(
    std::size_t index, std::string_view name, std::initializer_list<std::string_view> known) const {
  const std::string_view given = Text(index);
  if (given.empty() || std::ranges::find(known, given) != known.end()) return std::nullopt;
  std::string words;
  for (const std::string_view word : known) {
    // Joins A, B, C as "A, B and C".
    words += (words.empty() ? "" : word == *std::prev(known.end()) ? " and " : ", ");
    words += word;
  }
  return "its " + std::string(name) + " \"" + std::string(given) + "\" is none of " + words;
}

void CardFields::WarnOfUnknownWord(std::size_t index, std::string_view name,
                                   std::initializer_list<std::string_view> known,
                                   std::string_view readAs) const {
  if (const auto unknown = UnknownWord(index, name, known)) {
    Warn(*unknown + "; it is read as " + std::string(readAs));
  }
}

std::optional<CardFields> OpenCard(const QxVmkTransBaseObj* card, std::size_t minimumFields) {
  const boost::python::object* object = card->GetObject();
  if (!object) return std::nullopt;
  std::optional<CardFields> fields = FieldsOf(*object);  // never moved, nor its offsets copied
  // Set before the size check, so that messages about a card that is too short can name it.
  SetMessageContext(VmkTranslatorGlobal::GetMessageContext(), fields->Name(), fields->Text(1));
  // The name counts as a field, and so do blanks.
  if (fields->Size() < minimumFields) fields.reset();
  return fields;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
