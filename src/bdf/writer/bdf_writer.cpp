#include "src/bdf/writer/bdf_writer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "src/bdf/share/text/messages.h"
#include "src/bdf/share/text/numbers.h"
#include "src/bdf/writer/real_text.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL::QxBdfWriter {
namespace {

constexpr std::size_t kNameWidth = 8;
constexpr std::size_t kSmallWidth = 8;
constexpr std::size_t kLargeWidth = 16;
constexpr std::size_t kLastColumn = 72;
constexpr int kParamPrecision = 6;
constexpr char kNotFinite[] = "a value is infinite or not a number; card not written";

// The text of the card being written, in blocks of a megabyte: a card of millions of fields held
// in one string would take its old and its new room at once each time that grew. Behind the text
// each block is kept blank, so that a field costs only the copy of its own characters.
class CardText {
 public:
  // The start of the text, as far as its first block goes.
  std::string_view Start() const { return blocks_.front().View(); }

  template <class Write>
  void WriteTo(Write write) const {
    for (const Block& block : blocks_) write(block.View());
  }

  // Adds `width` blank columns and gives the first.
  char* Extend(std::size_t width) {
    Block* block = &blocks_.back();
    if (block->size + width > kBlockBytes && block->size > 0) block = &blocks_.emplace_back();
    // The string grows its room by itself; blanking only what is used leaves the rest untouched.
    if (block->text.size() < block->size + width) block->text.resize(block->size + width, ' ');
    char* const added = block->text.data() + block->size;
    block->size += width;
    return added;
  }

  CardText& Append(std::string_view text) {
    text.copy(Extend(text.size()), text.size());
    return *this;
  }

  void Clear() {
    blocks_.resize(1);  // the room of a long card is given back
    std::fill_n(blocks_.front().text.begin(), blocks_.front().size, ' ');
    blocks_.front().size = 0;
  }

 private:
  static constexpr std::size_t kBlockBytes = std::size_t{1} << 20;
  struct Block {
    std::string_view View() const { return {text.data(), size}; }
    std::string text;
    std::size_t size = 0;
  };

  std::vector<Block> blocks_ = std::vector<Block>(1);
};

struct OpenCard {
  CardText text;
  // Its first data field, for messages: where it stands in the text, which spares a copy of it for
  // every card, or the whole of it when it was too wide to stand there.
  std::size_t idAt = 0;
  std::size_t idSize = 0;
  std::string wideId;
  std::size_t fieldIndex = 0;  // in the current line: 1 is the name or the continuation mark
  const char* fault = nullptr;
};

OpenCard card;
std::size_t fieldWidth = kSmallWidth;
std::size_t cardsWritten = 0;

void Put(std::string_view text) { GetStream().write(text.data(), std::ssize(text)); }

std::string Blanks(std::string_view text, std::size_t width) {
  return std::string(width - std::min(width, text.size()), ' ');
}

std::string Left(std::string_view text, std::size_t width) {
  return std::string(text) + Blanks(text, width);
}

std::string Right(std::string_view text, std::size_t width) {
  return Blanks(text, width).append(text);
}

void NextField() {
  ++card.fieldIndex;
  if ((card.fieldIndex - 1) * fieldWidth + kNameWidth > kLastColumn) {
    card.text.Append("+       \n+       ");
    card.fieldIndex = 2;
  }
}

// The reals of a deck repeat: a row of grids shares its y, the shells of a property their offset
// and thicknesses. Looking the text up is cheaper than printing the value again. The text depends
// only on the value and the field width, so what is kept here never goes stale.
class RealFields {
 public:
  std::string_view Of(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15;  // moves every bit into the top ones
    Known& known = known_[bits * kSpread >> (64 - kIndexBits)];
    if (known.bits != bits || known.width != fieldWidth) {
      known = {bits, fieldWidth, FormatReal(value, static_cast<int>(fieldWidth) - 1)};
    }
    return known.text;
  }

 private:
  static constexpr int kIndexBits = 11;
  struct Known {
    std::uint64_t bits = 0;
    std::size_t width = 0;  // 0 for none
    std::string text;
  };
  std::array<Known, std::size_t{1} << kIndexBits> known_;
};

void ReportUnwritable(std::string_view name, std::string_view id, const char* fault) {
  const MessageSubject subject(name, id);
  ReportError(fault);
}

void WriteParamReals(std::string_view name, std::initializer_list<double> values) {
  std::string text;
  for (const double value : values) {
    if (!std::isfinite(value)) return ReportUnwritable("PARAM", name, kNotFinite);
    text += (text.empty() ? "" : ",") + FormatReal(value, kParamPrecision);
  }
  WriteParamText(name, text);
}

}  // namespace

std::fstream& GetStream() {
  // The library's own buffer would take a system call for every hundred lines.
  static char buffer[1 << 18];
  static std::fstream stream = [] {
    std::fstream buffered;
    buffered.rdbuf()->pubsetbuf(buffer, sizeof buffer);
    return buffered;
  }();
  return stream;
}

void SetFieldFormat(FieldFormat format) {
  fieldWidth = format == FieldFormat::Large ? kLargeWidth : kSmallWidth;
}

void WriteInt(int value) {
  char digits[16];
  WriteString({digits, std::to_chars(digits, std::end(digits), value).ptr});
}

void WriteReal(double value) {
  static RealFields texts;
  if (std::isfinite(value)) return WriteString(texts.Of(value));
  card.fault = kNotFinite;
  WriteString("");
}

void WriteString(std::string_view text) {
  const bool isName = card.fieldIndex == 0;
  const bool isId = card.fieldIndex == 1;
  NextField();
  const std::size_t width = isName ? kNameWidth : fieldWidth;
  if (text.size() > width) {
    card.fault = "a value is too wide for its field; card not written";
    if (isId) card.wideId = text;
  }
  text = text.substr(0, width);
  char* const field = card.text.Extend(width) + (isName ? 0 : width - text.size());
  text.copy(field, text.size());
  if (isId) {
    card.idAt = static_cast<std::size_t>(field - card.text.Start().data());
    card.idSize = text.size();
  }
}

void EndCard() {
  if (card.fault) {
    const std::string_view text = card.text.Start();
    const std::string_view id =
        card.wideId.empty() ? text.substr(card.idAt, card.idSize) : card.wideId;
    ReportUnwritable(text.substr(0, std::min(text.find(' '), kNameWidth)), id, card.fault);
  } else {
    card.text.Append("\n").WriteTo(Put);
    ++cardsWritten;
  }
  AbandonCard();
}

std::size_t CardsWritten() { return cardsWritten; }

void AbandonCard() {
  card.text.Clear();
  card.idAt = 0;
  card.idSize = 0;
  card.wideId.clear();
  card.fieldIndex = 0;
  card.fault = nullptr;
}

namespace {

// What a field of this text holds.
double FieldValue(std::string text) {
  if (const std::size_t sign = text.find_first_of("+-", 1); sign != std::string::npos) {
    text.insert(sign, "e");
  }
  return ParseReal(text);
}

}  // namespace

std::string FormatReal(double value, int precision) {
  const auto format = [precision](double real) {
    // The sign takes the place of a digit.
    return RealText(real, real < 0.0 ? static_cast<int>(fieldWidth) - 2 : precision);
  };
  std::string text = format(value);
  // A value that counts stays above the size that counts as zero, though its last digit moves: a
  // field of 1.00-11 would be dropped from the deck read again. Only a value near it can fall so.
  constexpr double kNearZeroTolerance = 2 * kZeroTolerance;
  if (std::abs(value) > kZeroTolerance && std::abs(value) < kNearZeroTolerance &&
      !(std::abs(FieldValue(text)) > kZeroTolerance)) {
    for (const double above : {1.001e-11, 1.01e-11}) {
      text = format(std::copysign(above, value));
      if (std::abs(FieldValue(text)) > kZeroTolerance) break;
    }
  }
  return text;
}

double RoundToField(double value) {
  if (!std::isfinite(value)) return value;
  return FieldValue(FormatReal(value, static_cast<int>(fieldWidth) - 1));
}

void WriteBanner() {
  const std::string rule = "$$" + std::string(64, '*') + "$$\n";
  const std::string gap = "$$*****" + std::string(54, ' ') + "*****$$\n";
  Put(rule + gap + "$$*****  Nastran Bdf file written by Orbex Structural V2021  *****$$\n" + gap +
      rule + "\n");
}

void WriteSectionComment(std::string_view title) {
  Put("\n$$" + Left("***", 8) + Left(title, 30) + Right("***", 8) + "$$\n");
}

void WriteTextLine(std::string_view text) {
  // The SOL line is written as a card, and its line is ended by the one for CEND.
  card.text.Append("\n").Append(text).Append("\n").WriteTo(Put);
  card.text.Clear();
}

void WriteCaseAssignment(std::string_view keyword, int value) {
  Put("  " + std::string(keyword) + " = " + Right(std::to_string(value), 8) + "\n");
}

void WriteCaseRequestLine(std::string_view name, const std::vector<std::string>& describers,
                          int setId) {
  std::string list;
  for (const std::string& describer : describers) list += (list.empty() ? "" : ",") + describer;
  Put("  " + std::string(name) + "(" + list +
      ") = " + (setId == 0 ? "ALL" : std::to_string(setId)) + "\n");
}

void WriteParamInt(std::string_view name, int value) {
  WriteParamText(name, std::to_string(value));
}

void WriteParamReal(std::string_view name, double value) { WriteParamReals(name, {value}); }

void WriteParamRealPair(std::string_view name, double first, double second) {
  WriteParamReals(name, {first, second});
}

void WriteParamText(std::string_view name, std::string_view text) {
  Put("PARAM," + std::string(name) + "," + std::string(text) + "\n");
  ++cardsWritten;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL::QxBdfWriter
