/*
 * Stores the texts of one card's fields in growing blocks and checks and rewrites those fields in
 * place. `Reset` must come first, as it gives the card its first line and its name field. A
 * changed field gets a new text through `Keep` and so a new place; the old text stays until the
 * next `Reset`, which is why a message can still quote a field as it was given. `Convert` is the
 * path for checking: it settles the cases that need no number, leaves the rest to `ConvertNumber`,
 * and reports trouble through `Fail`, which does not return.
 */
#include "reader/card.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>

#include "reader/numbers.h"
#include "reader/text.h"

namespace deck {
namespace {

// Most integers need neither a range check nor a change.
bool IsPlainInteger(std::string_view text) {
  // Up to nine digits fit an int whatever they are. "0" passes but "007" does not, so that it is
  // written anew as "7". The text must not be empty, which `Convert` sees to.
  return text.size() <= std::numeric_limits<int>::digits10 &&
         (text.front() != '0' || text.size() == 1) &&
         std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(c); });
}

// True when the mantissa is the whole text, so nothing such as an exponent follows it, and there
// is a point: such a text can stay as it is.
bool IsPlainReal(std::string_view text, const Number& number) {
  constexpr size_t kSafeLength = 100;
  return number.hasPoint && number.mantissa.size() == text.size() && text.size() < kSafeLength;
}

}  // namespace

void Card::Reset(const Line& line) {
  for (size_t block = 1; block <= block_; ++block) blocks_[block].reset();
  block_ = 0;
  filling_ = inline_.data();
  fillingStart_ = 0;
  // Filling starts behind the shared texts, which survive from card to card, so `sharedCopied_`
  // needs no reset.
  used_ = kSharedRoom;
  firstLine_ = &line;
  respelled_ = {};
  fields.assign(1, Field(0, 0, 1));
}

// Equal texts share one place. Places start at 1, as 0 means blank: a first text "1." takes bytes
// 1 to 3, its length and two characters, and the next one starts at 4.
uint32_t Card::ShareText(std::string_view text) {
  if (text.empty()) return 0;
  static std::map<std::string, uint32_t, std::less<>> shared;
  if (const auto known = shared.find(text); known != shared.end()) return known->second;
  if (sharedUsed_ + RoomFor(text.size(), 1) > sharedTexts_.size()) {
    throw std::logic_error("the layouts' defaults take more room than is kept for them");
  }
  char* const start = sharedTexts_.data() + sharedUsed_;
  std::copy(text.begin(), text.end(), start + 1);
  const std::string_view stored = CloseText(start, text.size());
  const auto place = static_cast<uint32_t>(sharedUsed_);
  sharedUsed_ += static_cast<size_t>(stored.data() - start) + stored.size();
  return shared.emplace(text, place).first->second;
}

// Copies everything from byte 0 on, the blank's zero length included. Shared texts are only ever
// appended, so places already held by fields keep their meaning.
void Card::CopySharedTexts() {
  std::copy_n(sharedTexts_.begin(), sharedUsed_, inline_.begin());
  sharedCopied_ = sharedUsed_;
}

const char* Card::InLaterBlock(uint32_t place) const {
  // Block k starts at 4096 * (2^k - 1). Place 13000 gives 13000 / 4096 + 1 = 4, whose bit width is
  // 3, so it lies in block 2, which starts at 12288, at offset 712.
  const auto block = static_cast<size_t>(std::bit_width(place / kFirstBlock + 1) - 1);
  return blocks_[block].get() + (place - BlockStart(block));
}

std::string_view Card::LongText(const char* at) {
  uint32_t length = 0;
  // The length stands at any address, so it is copied out and not read through a pointer that
  // would need alignment.
  std::memcpy(&length, at + 1, sizeof length);
  return {at + kLongLength, length};
}

uint32_t Card::PlaceInEarlierBlock(const char* start) const {
  for (size_t block = block_; block-- > 0;) {
    const char* const data = BlockData(block);
    // The blocks are separate arrays, and plain `<` between pointers into different arrays has no
    // specified result; `std::less` orders them all.
    const std::less<const char*> before;
    if (data != nullptr && !before(start, data) && before(start, data + BlockSize(block))) {
      return static_cast<uint32_t>(BlockStart(block) + static_cast<size_t>(start - data));
    }
  }
  throw std::logic_error("a field's text is not in its card's store");
}

char* Card::AllocateInNewBlock(size_t size) {
  // Blocks too small for the request are skipped and stay null. A request of 20000 bytes from the
  // first block passes over those of 8192 and 16384 and takes the one of 32768. Earlier blocks do
  // not move, so views into them stay valid.
  size_t next = block_ + 1;
  while (next < kBlocks && BlockSize(next) < size) ++next;
  if (next == kBlocks) {
    LineOf(fields.front()).Fail(std::string(Name()) + " is longer than a card can be");
  }
  blocks_[next] = std::make_unique_for_overwrite<char[]>(BlockSize(next) + kSlack);
  block_ = next;
  filling_ = blocks_[next].get();
  fillingStart_ = BlockStart(next);
  used_ = size;
  return filling_;
}

std::string_view Card::CloseLongText(char* start, size_t size) {
  // The text moves four bytes up over itself, hence memmove, and before the length is written,
  // which would overwrite its first bytes. `RoomFor` has counted these four bytes.
  std::memmove(start + kLongLength, start + 1, size);
  *start = static_cast<char>(kLongText);
  const auto length = static_cast<uint32_t>(size);
  std::memcpy(start + 1, &length, sizeof length);
  return {start + kLongLength, size};
}

bool Card::AreBlank(size_t first, size_t count) const {
  for (size_t index = first; index < first + count; ++index) {
    if (!IsBlank(index)) return false;
  }
  return true;
}

bool Card::IsInteger(size_t index) const {
  const auto number = ParseNumber(Text(index));
  return number && number->IsInteger();
}

bool Card::IsReal(size_t index) const {
  const auto number = ParseNumber(Text(index));
  return number && !number->IsInteger();
}

bool Card::IsWord(size_t index) const { return !IsBlank(index) && IsLetter(Text(index).front()); }

double Card::Value(size_t index) const { return RealValue(Text(index)); }

std::string_view Card::Keep(std::string_view text) {
  if (text.empty()) return {};
  char* const start = Allocate(RoomFor(text.size(), 1));
  std::copy(text.begin(), text.end(), start + 1);
  return CloseText(start, text.size());
}

void Card::Set(size_t index, std::string_view text) {
  // Padding may move the fields, so the reference to the field is taken after it.
  PadTo(index + 1);
  SetText(fields[index], text);
}

void Card::SetReal(size_t index, double value) {
  // Padding comes first so that `Fail` names this very field and not the last one before it.
  // Subnormal values are written as zero.
  PadTo(index + 1);
  if (!std::isfinite(value)) Fail(index, "is blank, and its default is out of range");
  Set(index, RealText(std::isnormal(value) ? value : 0.0));
}

void Card::SetIfBlank(size_t index, std::string_view text) {
  if (IsBlank(index)) Set(index, text);
}

void Card::Convert(size_t index, FieldKind kind) {
  const std::string_view text = Text(index);
  if (text.empty()) return;
  if (text.front() == '=' || text.front() == '*') {
    Fail(index, "asks for replication, which is not supported");
  }
  if (kind == FieldKind::Blank) Fail(index, "stands where the card has no field");
  if (kind == FieldKind::Ids && (text == "THRU" || text == "BY")) return;
  const std::string_view converted = ConvertNumber(index, text, kind);
  // Every solver refuses such a number, so a deck that holds one must not be written as if sound.
  const bool isId = kind == FieldKind::Id || kind == FieldKind::Ids;
  // Conversion has left one spelling of zero, so "0." and "+0" are caught here as "0" too.
  if (isId && (converted == "0" || converted.starts_with('-'))) {
    Fail(index, "is not above zero, as an id must be");
  }
}

// Gives the field's text as it then stands.
std::string_view Card::ConvertNumber(size_t index, std::string_view text, FieldKind kind) {
  if (kind != FieldKind::Real && IsPlainInteger(text)) return text;
  const auto number = ParseNumber(text);
  if (kind == FieldKind::Word && (!number || number->IsInteger())) return text;
  if (!number) Fail(index, "is not a number");
  // Copied before the field is set, so that `Respell` can record both the given and the read text.
  const Field given = fields[index];
  if (kind == FieldKind::Integer || kind == FieldKind::Id || kind == FieldKind::Ids ||
      (kind == FieldKind::Either && number->IsInteger())) {
    ConvertToInteger(index);
    if (!number->IsInteger()) Respell(kRealAsInteger, given, index);
  } else if (!IsPlainReal(text, *number)) {
    if (number->IsInteger() && IsOverflowBeforeTab(index)) {
      Fail(index, "is the end of a value that is too long for the field before it");
    }
    const auto real = RealText(*number);
    if (real) Set(index, *real);
    // A word that looks like a real but is out of range stays as it is; for the other kinds that
    // is an error.
    if (!real && kind != FieldKind::Word) Fail(index, "is out of range");
    if (real && number->IsInteger()) Respell(kIntegerAsReal, given, index);
  }
  return Text(index);
}

void Card::Convert(size_t first, size_t count, FieldKind kind) {
  for (size_t index = first; index < first + count; ++index) Convert(index, kind);
}

// Between tabs, 1.23456789 looks like one value to its author, but the columns cut it in two.
bool Card::IsOverflowBeforeTab(size_t index) const {
  constexpr size_t kWidth = 8;
  constexpr size_t kColumns = 72;
  const std::string_view line = LineOf(fields[index]).Text().substr(0, kColumns);
  if (Text(index - 1).size() != kWidth || !IsReal(index - 1)) return false;
  if (line.find('\t') == std::string_view::npos || line.find(',') != std::string_view::npos) {
    return false;
  }
  // With "1.234567" in the field before and "89" in this one, the line holds "1.23456789"
  // unbroken. Had a tab parted them, the joined text would not be found.
  return UpperCase(line).find(std::string(Text(index - 1)).append(Text(index))) !=
         std::string::npos;
}

// A whole real such as "10." can only mean that integer.
void Card::ConvertToInteger(size_t index) {
  const auto real = RealText(*ParseNumber(Text(index)));
  // A number without a real text becomes infinite and so fails the range check, which must precede
  // the cast, as casting a value beyond int is undefined. "1.E3" becomes "1000", while "2.5" is
  // refused.
  const double value = real ? RealValue(*real) : HUGE_VAL;
  if (std::abs(value) > std::numeric_limits<int>::max()) Fail(index, "is out of range");
  if (value != std::floor(value)) Fail(index, "is not an integer");
  Set(index, std::to_string(static_cast<int>(value)));
}

void Card::Respell(Respelling respelling, Field given, size_t index) {
  Respelled& respelled = respelled_[respelling];
  // Later ones of the same kind only raise the count; the first keeps its texts.
  if (respelled.count++ == 0) respelled = {given, fields[index], 1};
}

void Card::PadTo(size_t size) {
  // A copy, since `push_back` may move the fields. Positions run on from the size: a card of 9
  // fields gets its next blank at position 2, one of 10 at position 3.
  const Field last = fields.back();
  while (Size() < size) fields.push_back(last.BlankAt((Size() - 1) % kFieldsPerLine + 2));
}

// A range past the end is cut to the card, so it may erase nothing. The fields behind move up but
// keep their line and position, so messages still point to where the deck has them.
void Card::Erase(size_t first, size_t count) {
  fields.erase(fields.begin() + std::min(first, Size()),
               fields.begin() + std::min(first + count, Size()));
}

void Card::RemoveBlanksFrom(size_t first) {
  fields.erase(std::remove_if(fields.begin() + std::min(first, Size()), fields.end(),
                              [](const Field& field) { return field.IsBlank(); }),
               fields.end());
}

// Drops trailing blanks only: a given field beyond `leastSize` stays, with the blanks before it.
void Card::TrimTo(size_t leastSize) {
  while (Size() > leastSize && fields.back().IsBlank()) fields.pop_back();
  PadTo(leastSize);
}

void Card::EndAt(size_t size) {
  // Fails at the first field that is not blank, so `TrimTo` then leaves exactly `size` fields.
  for (size_t index = size; index < Size(); ++index) Convert(index, FieldKind::Blank);
  TrimTo(size);
}

std::string Card::SubjectOf(const Field& field) const {
  std::string subject(Name());
  if (!IsBlank(1)) (subject += ' ') += Text(1).substr(0, 20);
  subject += ": field " + std::to_string(field.Position());
  if (!field.IsBlank()) (subject += ' ') += Quote(TextOf(field));
  return subject;
}

void Card::Fail(size_t index, std::string_view problem) const {
  // An index past the end is reported at the last field, with that field's text.
  const Field& field = fields[std::min(index, Size() - 1)];
  LineOf(field).Fail((SubjectOf(field) += ' ') += problem);
}

}  // namespace deck
