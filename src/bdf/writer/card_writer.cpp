/*
 * Passes the fields of one card, in the order of the calls, to the one output stream behind
 * QxBdfWriter. The constructor puts the name in the first field, the setters return the writer so
 * that calls chain, and End closes the card. The destructor abandons the fields of a card that was
 * not ended.
 */
#include "src/bdf/writer/card_writer.h"

#include "src/bdf/writer/bdf_writer.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

void SectionCounter::Count() {
  if (count_++ == 0) QxBdfWriter::WriteSectionComment(title_);
}

CardWriter::CardWriter(std::string_view name, SectionCounter& section) : CardWriter(name) {
  section_ = &section;
}

CardWriter::CardWriter(std::string_view name) { WriteStringField(name); }

CardWriter::~CardWriter() { QxBdfWriter::AbandonCard(); }

CardWriter& CardWriter::Int(int value) {
  QxBdfWriter::WriteInt(value);
  return *this;
}

CardWriter& CardWriter::Real(double value) {
  QxBdfWriter::WriteReal(value);
  return *this;
}

CardWriter& CardWriter::Text(std::string_view text) {
  WriteStringField(text);
  return *this;
}

CardWriter& CardWriter::Blank(int count) {
  for (int i = 0; i < count; ++i) QxBdfWriter::WriteText("");
  return *this;
}

CardWriter& CardWriter::Ints(std::span<const int> values) {
  for (const int value : values) Int(value);
  return *this;
}

CardWriter& CardWriter::Reals(std::span<const double> values) {
  for (const double value : values) Real(value);
  return *this;
}

CardWriter& CardWriter::IntOrBlank(int value) { return value == 0 ? Blank() : Int(value); }

CardWriter& CardWriter::RealOrBlank(double value) { return value == 0.0 ? Blank() : Real(value); }

void CardWriter::End() {
  // Counted before EndCard, so that the section comment stands above the first card. A card that
  // EndCard then leaves out has been counted all the same.
  if (section_) section_->Count();
  QxBdfWriter::EndCard();
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
