// One bulk card while it is checked and completed. Field 0 is its name.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

#include "reader/deck_text.h"

namespace deck {

constexpr size_t kFieldsPerLine = 8;
// The raw field that opens a card's second line.
constexpr size_t kSecondLine = kFieldsPerLine + 1;

enum class FieldKind {
  Integer,
  Real,    // an integer gets a point
  Either,  // an integer means something else than a real, so each stays what it is
  Id,      // an integer above zero, as the number of a card is
  Ids,     // an id, THRU or BY
  Word,    // anything; a real is put in C notation
  Blank,
};

// Kept small, since a card may have millions of fields.
class Field {
 public:
  Field() = default;
  // `line` counts from the card's first line.
  Field(std::string_view text, size_t line, size_t position)
      : start_(text.data()),
        size_(static_cast<uint32_t>(text.size())),
        place_(static_cast<uint32_t>(line << kPositionBits | position)) {}

  // Printable upper-case ASCII without blanks.
  std::string_view Text() const { return {start_, size_}; }
  bool IsBlank() const { return size_ == 0; }
  void SetText(std::string_view text) {
    start_ = text.data();
    size_ = static_cast<uint32_t>(text.size());
  }
  size_t Line() const { return place_ >> kPositionBits; }
  // 2 to 9, as the format counts the fields of a line; 1 for the name.
  size_t Position() const { return place_ & ((1U << kPositionBits) - 1); }
  // Blank, on the same line.
  Field BlankAt(size_t position) const { return {{}, Line(), position}; }

 private:
  static constexpr int kPositionBits = 4;

  const char* start_ = nullptr;
  uint32_t size_ = 0;
  uint32_t place_ = 0;
};

class Card {
 public:
  std::vector<Field> fields;

  // Starts the next card. Text kept for the last one is gone.
  void Reset(const Line& line);

  std::string_view Name() const { return fields.front().Text(); }
  size_t Size() const { return fields.size(); }

  // Past the end every field is blank.
  std::string_view Text(size_t index) const {
    return index < Size() ? fields[index].Text() : std::string_view();
  }
  bool IsBlank(size_t index) const { return Text(index).empty(); }
  bool AreBlank(size_t first, size_t count) const;
  bool IsInteger(size_t index) const;
  bool IsReal(size_t index) const;
  bool IsWord(size_t index) const;
  double Value(size_t index) const;

  void Set(size_t index, std::string_view text);
  void SetReal(size_t index, double value);
  void SetIfBlank(size_t index, std::string_view text);

  // Checks a field against its kind and puts it in the importers' notation.
  void Convert(size_t index, FieldKind kind);
  void Convert(size_t first, size_t count, FieldKind kind);

  // Adds blank fields, which messages place on the card's last line.
  void PadTo(size_t size);
  void Erase(size_t first, size_t count);
  void RemoveBlanksFrom(size_t first);
  void TrimTo(size_t leastSize);

  // Refuses data from this field on, which no importer would look at.
  void EndAt(size_t size);

  [[noreturn]] void Fail(size_t index, std::string_view problem) const;

  const Line& LineOf(const Field& field) const { return firstLine_[field.Line()]; }
  // A field on a line of this card, which follow each other from its first.
  Field MakeField(std::string_view text, const Line& line, size_t position) const {
    return {text, static_cast<size_t>(&line - firstLine_), position};
  }

  // Room for text that lives as long as this card.
  char* Allocate(size_t size) { return static_cast<char*>(scratch_.allocate(size + 1, 1)); }
  std::string_view Keep(std::string_view text);

 private:
  bool IsOverflowBeforeTab(size_t index) const;
  void ConvertNumber(size_t index, FieldKind kind);
  void ConvertToInteger(size_t index);

  const Line* firstLine_ = nullptr;
  std::array<std::byte, 4096> buffer_{};
  std::pmr::monotonic_buffer_resource scratch_{buffer_.data(), buffer_.size()};
};

}  // namespace deck
