#include "src/bdf/python/card_fields.h"

#include "src/bdf/python/card_object.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

CardFields::CardFields(std::vector<std::string> fields)
    : kept_(std::make_shared<const std::vector<std::string>>(std::move(fields))),
      fields_(kept_->begin(), kept_->end()) {}

bool CardFields::AnyGiven(std::size_t first, std::size_t count) const {
  for (std::size_t i = first; i < Size() && i - first < count; ++i) {
    if (!IsBlank(i) && LeadingReal(Text(i)) != 0.0) return true;
  }
  return false;
}

void CardFields::WarnOfFieldsBehind(std::size_t end) const {
  if (AnyGiven(end, Size())) Warn("what it gives behind its last field is left out");
}

std::optional<CardFields> OpenCard(const QxVmkTransBaseObj* card, std::size_t minimumFields) {
  std::optional<CardFields> fields;  // the one object returned, so that it is never moved
  if (const boost::python::object* object = card->GetObject()) {
    CardFields& opened = fields.emplace();
    if (!ViewFieldsOf(*object, opened.fields_)) opened = CardFields(RawFieldsOf(*object));
    SetMessageContext(VmkTranslatorGlobal::GetMessageContext(), opened.Name(), opened.Text(1));
    if (opened.Size() < minimumFields) fields.reset();
  }
  return fields;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
