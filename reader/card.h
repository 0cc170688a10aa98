// One bulk card while it is checked and completed. Field 0 is its name.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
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

// Kept small, since a card may have millions of fields. Its text lives in its card's store.
class Field {
 public:
  Field() = default;

  bool IsBlank() const { return text_ == 0; }
  void MakeBlank() { text_ = 0; }
  size_t Line() const { return place_ >> kPositionBits; }
  // 2 to 9, as the format counts the fields of a line; 1 for the name.
  size_t Position() const { return place_ & ((1U << kPositionBits) - 1); }
  // Blank, on the same line.
  Field BlankAt(size_t position) const { return {0, Line(), position}; }

 private:
  friend class Card;
  static constexpr int kPositionBits = 4;

  // `line` counts from the card's first line.
  Field(uint32_t text, size_t line, size_t position)
      : text_(text), place_(static_cast<uint32_t>(line << kPositionBits | position)) {}

  uint32_t text_ = 0;  // where the store keeps its text; 0 for none
  uint32_t place_ = 0;
};

class Card {
 public:
  Card() = default;
  // Its store holds a place within the card itself.
  Card(const Card&) = delete;
  Card& operator=(const Card&) = delete;

  std::vector<Field> fields;

  // Starts the next card. Text kept for the last one is gone.
  void Reset(const Line& line);

  std::string_view Name() const { return TextOf(fields.front()); }
  size_t Size() const { return fields.size(); }

  // Printable upper-case ASCII without blanks.
  std::string_view TextOf(const Field& field) const {
    // Most cards fit in the first block, which also holds the blank and the defaults.
    const uint32_t place = field.text_;
    const char* const at = place < kFirstBlock ? inline_.data() + place : InLaterBlock(place);
    const auto length = static_cast<unsigned char>(*at);
    return length < kLongText ? std::string_view(at + 1, length) : LongText(at);
  }
  // Past the end every field is blank.
  std::string_view Text(size_t index) const {
    return index < Size() ? TextOf(fields[index]) : std::string_view();
  }
  bool IsBlank(size_t index) const { return Text(index).empty(); }
  bool AreBlank(size_t first, size_t count) const;
  bool IsInteger(size_t index) const;
  bool IsReal(size_t index) const;
  bool IsWord(size_t index) const;
  double Value(size_t index) const;

  void Set(size_t index, std::string_view text);
  void SetText(Field& field, std::string_view text) { field.text_ = PlaceOf(Keep(text)); }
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

  // A number in a field of the other kind, such as 1 where a real is wanted or 2. where an integer
  // is: a solver that holds to the format refuses it, but it has one meaning, which is read. The
  // first of the card, with the count of those like it.
  struct Respelled {
    Field given;
    Field read;
    size_t count = 0;
  };
  enum Respelling { kIntegerAsReal, kRealAsInteger, kRespellings };
  const Respelled& RespelledAs(Respelling respelling) const { return respelled_[respelling]; }

  // The card's name and id, the field's place in its line and its text, as messages name a field.
  std::string SubjectOf(const Field& field) const;
  [[noreturn]] void Fail(size_t index, std::string_view problem) const;

  const Line& LineOf(const Field& field) const { return firstLine_[field.Line()]; }
  // A field on a line of this card, which follow each other from its first. Its text is one that
  // the store keeps: from `Keep`, or from `CloseText` in room from `Allocate`.
  Field MakeField(std::string_view stored, const Line& line, size_t position) const {
    return {PlaceOf(stored), static_cast<size_t>(&line - firstLine_), position};
  }

  // The card's store keeps each text behind its length: a byte, or for a long text 255 and four
  // bytes. Room for texts of `bytes` in all, in at most `count` fields.
  static size_t RoomFor(size_t bytes, size_t count) {
    return bytes + count + (kLongLength - 1) * (bytes / kLongText) + 1;
  }
  // Room in the store for texts that live as long as this card. A text is written from
  // `start + 1` on.
  char* Allocate(size_t size) {
    if (used_ + size > BlockSize(block_)) return AllocateInNewBlock(size);
    char* const room = filling_ + used_;
    used_ += size;
    return room;
  }
  // Writes the length of the `size` bytes at `start + 1`, moving a long text behind its longer
  // length, and gives the text as the store keeps it.
  static std::string_view CloseText(char* start, size_t size) {
    if (size >= kLongText) return CloseLongText(start, size);
    *start = static_cast<char>(size);
    return {start + 1, size};
  }
  // Every text may be read as `kSlack` bytes from its start, its own and what follows it, so that
  // a short one is copied at once.
  static constexpr size_t kSlack = 16;

  // A text that every card holds at the same place, such as a layout's default.
  static uint32_t ShareText(std::string_view text);
  // A blank field takes the text of field `copies`, or without one the shared `fallback`.
  void Default(Field& field, size_t copies, uint32_t fallback) {
    // Layouts are made as their cards are first met, and share their defaults then.
    if (fallback >= sharedCopied_) CopySharedTexts();
    const uint32_t copied = copies < fields.size() ? fields[copies].text_ : 0;
    field.text_ = copies == 0 ? fallback : copied;
  }
  std::string_view Keep(std::string_view text);

 private:
  // Blocks double in size, so that a place tells its block at once.
  static constexpr size_t kFirstBlock = 4096;
  static constexpr size_t kBlocks = 20;  // as many as four-byte places reach
  // At the start of the first block. Place 0 is that of the blank, whose length is 0.
  static constexpr size_t kSharedRoom = 512;
  static constexpr size_t kLongText = 255;
  static constexpr size_t kLongLength = 5;

  static size_t BlockStart(size_t block) { return kFirstBlock * ((size_t{1} << block) - 1); }
  const char* BlockData(size_t block) const {
    return block == 0 ? inline_.data() : blocks_[block].get();
  }
  static size_t BlockSize(size_t block) { return kFirstBlock << block; }
  const char* InLaterBlock(uint32_t place) const;
  static std::string_view LongText(const char* at);
  static std::string_view CloseLongText(char* start, size_t size);
  char* AllocateInNewBlock(size_t size);
  void CopySharedTexts();
  uint32_t PlaceOf(std::string_view stored) const {
    if (stored.empty()) return 0;
    const char* const start = stored.data() - (stored.size() < kLongText ? 1 : kLongLength);
    // Most likely in the block being filled, where the text was just written.
    const uintptr_t offset =
        reinterpret_cast<uintptr_t>(start) - reinterpret_cast<uintptr_t>(filling_);
    if (offset < BlockSize(block_)) return static_cast<uint32_t>(fillingStart_ + offset);
    return PlaceInEarlierBlock(start);
  }
  uint32_t PlaceInEarlierBlock(const char* start) const;

  bool IsOverflowBeforeTab(size_t index) const;
  std::string_view ConvertNumber(size_t index, std::string_view text, FieldKind kind);
  void ConvertToInteger(size_t index);
  void Respell(Respelling respelling, Field given, size_t index);

  static inline std::array<char, kSharedRoom> sharedTexts_{};
  static inline size_t sharedUsed_ = 1;

  const Line* firstLine_ = nullptr;
  std::array<Respelled, kRespellings> respelled_{};
  std::array<char, kFirstBlock + kSlack> inline_{};
  std::array<std::unique_ptr<char[]>, kBlocks> blocks_;
  size_t block_ = 0;  // the one being filled
  char* filling_ = inline_.data();
  size_t fillingStart_ = 0;    // its place
  size_t used_ = kSharedRoom;  // of that block
  size_t sharedCopied_ = 1;    // of the shared texts, to the first block
};

}  // namespace deck
