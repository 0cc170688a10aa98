#include "src/bdf/python/card_fields.h"

#include <algorithm>
#include <utility>

#include "src/bdf/python/card_object.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

CardFields::CardFields(const std::vector<std::string>& fields) {
  std::size_t size = 0;
  for (const std::string& field : fields) size += field.size() + 1;
  text_.reserve(size);
  ends_.reserve(fields.size());
  for (const std::string& field : fields) {
    text_ += field;
    ends_.push_back(static_cast<std::uint32_t>(text_.size()));
    text_ += ' ';
  }
}

CardFields::CardFields(std::string packed, char end) : text_(std::move(packed)) {
  ends_.reserve(std::count(text_.begin(), text_.end(), end));
  for (std::size_t at = text_.find(end); at != std::string::npos; at = text_.find(end, at + 1)) {
    ends_.push_back(static_cast<std::uint32_t>(at));
  }
}

std::vector<std::string_view> CardFields::From(std::size_t first, std::size_t count) const {
  std::vector<std::string_view> texts;
  const std::size_t end = first + std::min(count, Size() - std::min(first, Size()));
  texts.reserve(end - std::min(first, end));
  for (std::size_t i = first; i < end; ++i) texts.push_back(Text(i));
  return texts;
}

bool CardFields::AnyGiven(std::size_t first, std::size_t count) const {
  for (std::size_t i = first; i < Size() && i - first < count; ++i) {
    if (!IsBlank(i) && LeadingReal(Text(i)) != 0.0) return true;
  }
  return false;
}

void CardFields::WarnOfFieldsBehind(std::size_t end) const {
  if (AnyGiven(end, Size())) Warn("what it gives behind its last field is left out");
}

CardFields FieldsOf(const boost::python::object& card) {
  if (std::optional<std::string> packed = PackedFieldsOf(card)) {
    return CardFields(std::move(*packed), ' ');
  }
  return CardFields(RawFieldsOf(card));
}

std::optional<CardFields> OpenCard(const QxVmkTransBaseObj* card, std::size_t minimumFields) {
  const boost::python::object* object = card->GetObject();
  if (!object) return std::nullopt;
  CardFields fields = FieldsOf(*object);
  SetMessageContext(VmkTranslatorGlobal::GetMessageContext(), fields.Name(), fields.Text(1));
  if (fields.Size() < minimumFields) return std::nullopt;
  return fields;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
