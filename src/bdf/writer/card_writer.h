// The frame of every written card: section comment, name, fields, end.
//
//   CardWriter("CTUBE", ElementCardCount).Int(id).Int(pid).Ints(nodes).End();
#pragma once

#include <span>
#include <string_view>

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// Counts the cards of one section of the deck; its comment is written before the first.
class SectionCounter {
 public:
  explicit constexpr SectionCounter(std::string_view title) : title_(title) {}

  void Count();
  void Reset() { count_ = 0; }

 private:
  std::string_view title_;
  int count_ = 0;
};

// One card at a time. A card that does not reach `End` leaves nothing in the file.
class CardWriter {
 public:
  CardWriter(std::string_view name, SectionCounter& section);
  explicit CardWriter(std::string_view name);  // for a card that belongs to no section
  CardWriter(const CardWriter&) = delete;
  CardWriter& operator=(const CardWriter&) = delete;
  ~CardWriter();

  CardWriter& Int(int value);
  CardWriter& Real(double value);
  CardWriter& Text(std::string_view text);
  CardWriter& Blank(int count = 1);
  CardWriter& Ints(std::span<const int> values);
  CardWriter& Reals(std::span<const double> values);

  // Blank in place of a zero. Only zero itself: a value too small to count elsewhere, such as a
  // DT of 1.-15, is still what the field holds, and a blank reads back as another value.
  CardWriter& IntOrBlank(int value);
  CardWriter& RealOrBlank(double value);

  void End();

 private:
  SectionCounter* section_ = nullptr;
};

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
