#include "reader/card_scanner.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "reader/layout.h"
#include "reader/numbers.h"
#include "reader/text.h"

namespace deck {
namespace {

constexpr size_t kSmallWidth = 8;
constexpr size_t kLargeWidth = 16;
constexpr size_t kDataEnd = 72;
constexpr size_t kLineEnd = 80;
constexpr size_t kNone = std::string_view::npos;

// What each byte becomes in a field; 0 for the blanks, which are left out.
constexpr auto kFieldCharacters = [] {
  std::array<char, 256> table{};
  for (size_t byte = 0; byte < table.size(); ++byte) {
    const auto c = static_cast<char>(byte);
    table[byte] = IsBlank(c) ? '\0' : (byte < ' ' || byte > '~') ? '?' : ToUpper(c);
  }
  return table;
}();

// Copies a field into room from `Card::Allocate` and moves `out` behind it. A blank takes no room.
[[gnu::always_inline]] inline std::string_view CopyField(std::string_view text, char*& out) {
  char* end = out + 1;
  for (const char c : text) {
    const char clean = kFieldCharacters[static_cast<unsigned char>(c)];
    *end = clean;
    end += clean != '\0' ? 1 : 0;
  }
  const auto size = static_cast<size_t>(end - out - 1);
  if (size == 0) return {};
  const std::string_view copy = Card::CloseText(out, size);
  out += copy.data() - out + copy.size();
  return copy;
}

std::string_view CopyField(std::string_view text, Card& card) {
  char* out = card.Allocate(Card::RoomFor(text.size(), 1));
  return CopyField(text, out);
}

size_t PositionOf(size_t index) { return (index - 1) % kFieldsPerLine + 2; }

bool IsBlankText(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return kFieldCharacters[static_cast<unsigned char>(c)] == '\0';
  });
}

std::string_view ExpandTabs(std::string_view text, std::string& buffer) {
  if (text.find('\t') == kNone) return text;
  buffer.clear();
  for (const char c : text) {
    buffer.append(c == '\t' ? kSmallWidth - buffer.size() % kSmallWidth : 1, c == '\t' ? ' ' : c);
  }
  return buffer;
}

size_t FirstComma(std::string_view text) { return text.substr(0, kDataEnd).find(','); }

bool StartsLikeMark(std::string_view text) {
  return text.starts_with('+') || text.starts_with('*');
}

std::string_view MarkName(std::string_view mark) {
  mark = Trim(mark);
  return StartsLikeMark(mark) ? TrimLeft(mark.substr(1)) : mark;
}

std::string_view OpeningMark(std::string_view text) {
  const size_t comma = FirstComma(text);
  return Trim(text.substr(0, comma != kNone ? comma : std::min(kSmallWidth, text.find('\t'))));
}

std::string ClosingMarkName(std::string_view text) {
  std::string buffer;
  text = ExpandTabs(text, buffer);
  const bool isFree = FirstComma(text) != kNone;
  const auto mark =
      isFree ? Trim(text.substr(text.rfind(',') + 1)) : Slice(text, kDataEnd, kLineEnd - kDataEnd);
  // The last value of a free-field line is no mark just because a mark has the same digits.
  if (isFree && !StartsLikeMark(mark) && !(!mark.empty() && IsLetter(mark.front()))) return {};
  return UpperCase(MarkName(mark));
}

bool IsKnownName(std::string_view name) { return FindLayout(UpperCase(name)) != nullptr; }

bool IsTranslated(const Card& card) {
  const Layout* const layout = FindLayout(card.Name());
  return layout != nullptr && layout->IsChecked();
}

bool StartsLikeNumber(std::string_view text) {
  return !text.empty() && (IsDigit(text.front()) || text.front() == '-' || text.front() == '.');
}

// Unlike "+1" or "*1", this can be neither a number nor a request for replication.
bool IsOnlyAMark(std::string_view token) {
  if (token == "*" || token == "+") return true;
  return token.starts_with('+') && IsLetter(token[1]) &&
         LeadingName(token.substr(1)).size() + 1 == token.size();
}

// Read by its columns, a card that is indented out of field 1 would pass for another card or for
// a continuation, and be lost.
void RefuseIndentedCard(const Line& line, std::string_view text) {
  const size_t indent = text.size() - TrimLeft(text).size();
  const std::string_view name = LeadingName(text.substr(indent));
  if (indent + name.size() > kSmallWidth && !name.empty() && IsLetter(name.front()) &&
      IsKnownName(name)) {
    line.Fail(UpperCase(name) + ": the name must stand within the first eight columns");
  }
}

// For each line, the stray continuation that belongs behind it, or kNone; empty without any.
std::vector<size_t> MatchStrayContinuations(const std::vector<Line>& lines) {
  std::map<std::string, size_t> strays;  // kNone where a name is used twice
  std::vector<bool> isStray(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!StartsLikeMark(lines[i].Text())) continue;
    const std::string name = UpperCase(MarkName(OpeningMark(lines[i].Text())));
    if (name.empty()) continue;
    if (i > 0 && name == ClosingMarkName(lines[i - 1].Text())) continue;
    isStray[i] = true;
    if (const auto [at, isNew] = strays.emplace(name, i); !isNew) at->second = kNone;
  }
  if (strays.empty()) return {};

  std::vector<size_t> follower(lines.size(), kNone);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i + 1 < lines.size() && !isStray[i + 1]) {
      const std::string_view next = OpeningMark(lines[i + 1].Text());
      if (next.empty() || StartsLikeMark(next)) continue;
    }
    if (const auto stray = strays.find(ClosingMarkName(lines[i].Text())); stray != strays.end()) {
      follower[i] = std::exchange(stray->second, kNone);
    }
  }
  return follower;
}

}  // namespace

void GatherContinuations(std::vector<Line>& lines) {
  const std::vector<size_t> follower = MatchStrayContinuations(lines);
  if (follower.empty()) return;
  std::vector<bool> isMoved(lines.size());
  for (const size_t line : follower) {
    if (line != kNone) isMoved[line] = true;
  }
  const auto goesOnAt = [&](size_t i) {
    if (follower[i] != kNone) return follower[i];
    if (i + 1 == lines.size() || isMoved[i + 1]) return kNone;
    const std::string_view next = OpeningMark(lines[i + 1].Text());
    return next.empty() || StartsLikeMark(next) ? i + 1 : kNone;
  };
  std::vector<bool> hasParent(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    if (const size_t next = goesOnAt(i); next != kNone) hasParent[next] = true;
  }

  std::vector<Line> ordered;
  std::vector<bool> isPlaced(lines.size());
  for (size_t first = 0; first < lines.size(); ++first) {
    if (hasParent[first]) continue;
    for (size_t i = first; i != kNone; i = goesOnAt(i)) {
      ordered.push_back(lines[i]);
      isPlaced[i] = true;
    }
  }
  // Lines that continue each other in a ring belong to no card.
  if (const auto lost = std::find(isPlaced.begin(), isPlaced.end(), false);
      lost != isPlaced.end()) {
    lines[lost - isPlaced.begin()].Fail("continuation line without a card");
  }
  lines = std::move(ordered);
}

// A line cut behind its first field.
struct CardScanner::Parts {
  const Line* line;
  std::string_view text;
  std::string_view head;  // the card's name or a continuation mark
  std::string_view data;
  bool isFree;
  bool isLarge = false;
};

CardScanner::Parts CardScanner::Split(size_t index) {
  const Line& line = lines_[index];
  const std::string_view text = ExpandTabs(line.Text(), expanded_);
  if (const size_t comma = FirstComma(text); comma != kNone) {
    return {&line, text, Trim(text.substr(0, comma)), text.substr(comma + 1), true};
  }
  return {&line, text, Trim(text.substr(0, kSmallWidth)),
          Slice(text, kSmallWidth, kDataEnd - kSmallWidth), false};
}

void CardScanner::AddField(Card& card, std::string_view text, const Line& line, bool mustKeep) {
  if (text.empty()) return AddBlanks(1, line);
  lastLine_ = &line;
  if (isRefused_) {
    blanks_.clear();
    const size_t index = size_++;
    // The layout refuses a replication anywhere in the card before its rule sees the misplaced
    // field, so the first one behind that field is kept too.
    const bool isReplication = text.front() == '=' || text.front() == '*';
    if (!mustKeep && (!isReplication || replication_ != kNone)) return;
    if (!mustKeep) replication_ = index;
    card.fields.push_back(card.MakeField(text, line, PositionOf(index)));
    return;
  }
  PlaceBlanks(card);
  card.fields.push_back(card.MakeField(text, line, PositionOf(size_++)));
}

// A blank within a value would be squeezed out of sight: "1 000." would read as 1000, and the
// digits that ran on from the field before would join this field's value.
void CardScanner::AddField(Card& card, std::string_view text, std::string_view raw,
                           const Line& line) {
  const bool hasInnerBlanks = isChecked_ && !text.empty() && Trim(raw).size() != text.size();
  AddField(card, text, line, hasInnerBlanks);
  if (!hasInnerBlanks) return;
  card.SetText(card.fields.back(), Trim(raw));
  card.Fail(card.Size() - 1, "holds blanks within its value");
}

void CardScanner::AddBlanks(size_t count, const Line& line) {
  if (count == 0) return;
  // Only blanks that matter need their line, for the messages about them.
  const bool isNewRun =
      blanks_.empty() || (blanks_.back().line != &line && size_ < blanksMatterBefore_);
  if (isNewRun) {
    MergeDroppedRun();
    blanks_.push_back({&line, 0, size_});
  }
  blanks_.back().count += count;
  size_ += count;
  lastLine_ = &line;
}

// The blanks since the last field stand in runs that follow each other up to the card's end.
size_t CardScanner::BlanksStart() const { return blanks_.empty() ? size_ : blanks_.front().start; }

// The first field of the first whole group of blanks, or the end of the blanks.
size_t CardScanner::DropFrom() const {
  const auto [first, width] = droppedGroups_;
  if (width == 0 || size_ <= first) return size_;
  return first + (std::max(BlanksStart(), first) - first + width - 1) / width * width;
}

// A run of blanks on lines of their own lies within whole blank groups once a further line of
// blanks follows it, and so needs no line of its own: else a card of a million blank lines would
// keep a run for each.
void CardScanner::MergeDroppedRun() {
  const auto [first, width] = droppedGroups_;
  if (blanks_.size() < 3) return;
  Blanks& middle = blanks_[blanks_.size() - 2];
  const size_t middleEnd = size_ - blanks_.back().count;
  // Of a run of blank lines, those between the first few and the last are left out.
  const bool isSurplusLine = mostBlankLines_ != 0 && blanks_.size() >= mostBlankLines_ + 3;
  // A line may hold less than a group, as one of large fields does.
  const bool isWithinGroups = width != 0 && size_ > first &&
                              middleEnd - middle.count >= DropFrom() &&
                              middleEnd <= first + (size_ - first) / width * width;
  if (!isSurplusLine && !isWithinGroups) return;
  blanks_[blanks_.size() - 3].count += middle.count;
  middle = blanks_.back();
  blanks_.pop_back();
}

// The blank lines of a long run that say nothing beyond what the lines around them say: all but
// the first few and the last.
std::pair<size_t, size_t> CardScanner::SurplusBlankLines() const {
  const size_t most = mostBlankLines_;
  const auto lineStart = [](size_t index) { return index - (index - 1) % kFieldsPerLine; };
  const size_t start = std::max(BlanksStart(), kSecondLine);
  const size_t first = start == lineStart(start) ? start : lineStart(start) + kFieldsPerLine;
  const size_t end = lineStart(size_);
  if (most == 0 || end < first + (most + 1) * kFieldsPerLine) return {size_, size_};
  return {first + (most - 1) * kFieldsPerLine, end - kFieldsPerLine};
}

void CardScanner::PlaceBlanks(Card& card) {
  size_t index = BlanksStart();
  // Whole groups of blanks, which the card drops, are left out at once.
  const auto [first, width] = droppedGroups_;
  auto [dropFrom, dropTo] = SurplusBlankLines();
  if (width != 0 && size_ > first) {
    dropFrom = DropFrom();
    dropTo = std::max(dropFrom, first + (size_ - first) / width * width);
  }
  for (const Blanks& blanks : blanks_) {
    const size_t end = index + blanks.count;
    for (; index < std::min(end, blanksMatterBefore_); ++index) {
      if (index >= dropFrom && index < dropTo) {
        index = dropTo - 1;
        continue;
      }
      card.fields.push_back(card.MakeField({}, *blanks.line, PositionOf(index)));
    }
    index = end;
  }
  blanks_.clear();
}

void CardScanner::PadToMultiple(size_t count) {
  AddBlanks((size_ + count - 2) / count * count + 1 - size_, *lastLine_);
}

void CardScanner::CutTo(Card& card, size_t size) {
  if (isRefused_) {
    if (replication_ != kNone && replication_ >= size) {
      card.fields.pop_back();
      replication_ = kNone;
    }
    blanks_.clear();
    size_ = std::min(size_, size);
    return;
  }
  while (size_ > size && !blanks_.empty()) {
    const size_t cut = std::min(blanks_.back().count, size_ - size);
    size_ -= cut;
    if ((blanks_.back().count -= cut) == 0) blanks_.pop_back();
  }
  for (; size_ > size; --size_) card.fields.pop_back();
}

// A card that its rule refuses in any case keeps nothing behind the field refused, so that one of
// a million lines that fails at its sixth takes no memory for the rest. The rest is still read, for
// the errors that the scanner would give before the rule's. The card is asked each time it has
// doubled, which costs little more than reading it.
void CardScanner::StopAtMisplaced(Card& card) {
  if (misplaced_ == nullptr || isRefused_ || openEnd_ != 0 || card.Size() < checkAt_) return;
  checkAt_ = 2 * card.Size();
  const size_t index = misplaced_(card);
  if (index == kNone) return;
  card.fields.resize(index + 1);
  blanks_.clear();
  isRefused_ = true;
}

bool CardScanner::IsStatement(size_t index) const {
  const std::string_view text = TrimLeft(lines_[index].Text());
  return hasStatements_ && IsLetter(text.front()) && text.find('=') != kNone;
}

// Room for the fields of the lines that surely continue the card, so that a card of a million
// lines is not copied again and again as it grows. Room that blanks would have taken and that is
// not kept is never touched, and so costs nothing.
void CardScanner::MakeRoomForLines(Card& card) const {
  size_t end = next_ + 1;
  while (end < lines_.size() && !IsLetter(lines_[end].Text().front())) ++end;
  if (end - next_ > 1) card.fields.reserve((end - next_) * kFieldsPerLine + 1);
}

bool CardScanner::Next(Card& card) {
  if (next_ == lines_.size()) return false;
  card.Reset(lines_[next_]);
  MakeRoomForLines(card);
  openEnd_ = 0;
  size_ = 1;
  blanks_.clear();
  blanksMatterBefore_ = 2;
  droppedGroups_ = {};
  mostBlankLines_ = 0;
  isChecked_ = false;
  misplaced_ = nullptr;
  constexpr size_t kFirstCheck = 64;
  checkAt_ = kFirstCheck;
  isRefused_ = false;
  replication_ = kNone;
  lastLine_ = &lines_[next_];
  if (IsStatement(next_)) {
    card.Set(0, std::string(CopyField(LeadingName(TrimLeft(lines_[next_].Text())), card)) + " =");
    const std::string_view text = lines_[next_].Text();
    card.Set(1, CopyField(text.substr(text.find('=') + 1), card));
    size_ = card.Size();
  } else {
    Parts parts = Split(next_);
    Open(parts, card);
  }
  for (++next_; next_ < lines_.size() && !IsStatement(next_); ++next_) {
    // The usual case, told without cutting the line: a name, and no mark that it could repeat.
    const std::string_view last = lines_[next_ - 1].Text();
    if (IsLetter(lines_[next_].Text().front()) && last.size() <= kDataEnd &&
        !IsLetter(last.back()) && last.find(',') == kNone && last.find('\t') == kNone) {
      break;
    }
    Parts parts = Split(next_);
    if (!Continues(parts, card)) break;
    if (!parts.isFree && IsTranslated(card)) RefuseIndentedCard(*parts.line, parts.text);
    parts.isLarge = parts.head.starts_with('*');
    Append(parts, card);
    StopAtMisplaced(card);
  }
  return true;
}

bool CardScanner::Continues(const Parts& parts, const Card& card) const {
  const std::string_view head = parts.head;
  if (head.empty() || StartsLikeMark(head)) return true;
  if (IsLetter(head.front()) && IsKnownName(LeadingName(head))) return false;
  if (StartsLikeNumber(head) && openEnd_ != 0) return true;
  if (EqualIgnoringCase(head, ClosingMarkName(lines_[next_ - 1].Text()))) return true;
  // Equations and other cards that we only report may hold anything on their further lines.
  const bool isName = IsLetter(head.front()) && LeadingName(head).size() + 1 >= head.size();
  const bool isIndented = Trim(parts.text.substr(0, kSmallWidth)).empty();
  return !isName && (isIndented || StartsLikeNumber(head)) && !IsTranslated(card);
}

void CardScanner::Open(Parts& parts, Card& card) {
  const Line& line = *parts.line;
  const std::string_view head = parts.head;
  if (!parts.isFree) RefuseIndentedCard(line, parts.text);
  if (head.empty() || StartsLikeMark(head)) line.Fail("continuation line without a card");
  if (head.front() == '=') line.Fail("replication (" + Quote(head) + ") is not supported");
  if (!IsLetter(head.front())) line.Fail(Quote(head) + " is not the name of a card");

  const std::string_view name = LeadingName(head);
  card.fields.front() = card.MakeField(CopyField(name, card), line, 1);
  const Layout* const layout = FindLayout(card.Name());
  blanksMatterBefore_ = layout != nullptr ? layout->BlanksMatterBefore() : 2;
  droppedGroups_ = layout != nullptr ? layout->DroppedGroups() : Layout::BlankGroups{};
  mostBlankLines_ = layout != nullptr ? layout->MostBlankLines() : 0;
  isChecked_ = layout != nullptr && layout->IsChecked();
  misplaced_ = layout != nullptr ? layout->FindsMisplaced() : nullptr;
  const std::string_view rest = TrimLeft(head.substr(name.size()));
  parts.isLarge = rest == "*";
  if (rest.empty() || parts.isLarge) return Append(parts, card);

  // Data starts within field 1, so blanks separate the values: "PARAM POST -1", "PARAM POST,-1".
  std::string_view words =
      parts.isFree ? rest : parts.text.substr(static_cast<size_t>(rest.data() - parts.text.data()));
  // A wide gap may stand for a blank field, and a comma among columns may be a decimal comma.
  const bool isAmbiguous = words.find(parts.isFree ? " " : "        ") != kNone;
  if ((isAmbiguous || head[name.size()] != ' ') && IsTranslated(card)) {
    line.Fail(std::string(card.Name()) + ": the fields are neither in their columns nor " +
              "separated by commas");
  }
  while (!words.empty()) AddField(card, CopyField(TakeWord(words), card), line);
  if (parts.isFree) AppendFree(parts, card);
}

void CardScanner::Append(const Parts& parts, Card& card) {
  if (openEnd_ != 0 && StartsLikeNumber(parts.head)) {
    CutTo(card, openEnd_);
    return AppendFree({parts.line, parts.text, {}, parts.text, true}, card);
  }
  // Two large-field lines make one line of eight fields; the second half may be missing.
  PadToMultiple(parts.isLarge ? kFieldsPerLine / 2 : kFieldsPerLine);
  if (parts.isFree) return AppendFree(parts, card);

  openEnd_ = 0;
  const size_t width = parts.isLarge ? kLargeWidth : kSmallWidth;
  char* out = card.Allocate(Card::RoomFor(parts.data.size(), kFieldsPerLine));
  for (size_t column = 0; column < kDataEnd - kSmallWidth; column += width) {
    const std::string_view raw = Slice(parts.data, column, width);
    AddField(card, CopyField(raw, out), raw, *parts.line);
  }
}

// Whether the last value of a free-field line is a continuation mark rather than data. A mark
// belongs in field 10, but a short line may close with it at once: "SPC1,1,123,4,+A".
bool CardScanner::IsClosingMark(std::string_view token, bool inFieldTen) const {
  const std::string_view next =
      next_ + 1 < lines_.size() ? OpeningMark(lines_[next_ + 1].Text()) : "";
  if (!inFieldTen) {
    return IsOnlyAMark(token) || (StartsLikeMark(token) && EqualIgnoringCase(token, next));
  }
  if (EqualIgnoringCase(MarkName(token), MarkName(next)) && !IsKnownName(next) &&
      !StartsLikeNumber(next)) {
    return true;
  }
  const auto number = ParseNumber(token);
  return StartsLikeMark(token) && !(number && number->hasPoint);
}

void CardScanner::AppendFree(const Parts& parts, Card& card) {
  // Taken one at a time, since a line may hold millions of commas.
  const std::string_view data = parts.data;
  const size_t written = std::count(data.begin(), data.end(), ',') + 1;
  const size_t perLine = parts.isLarge ? kFieldsPerLine / 2 : kFieldsPerLine;
  // Surplus commas make no further line unless they spell all of it.
  const size_t wholeLines = std::max(perLine, written / perLine * perLine);
  size_t count = written;
  size_t end = data.size();  // of the last value that counts
  const bool endsInComma = IsBlankText(Slice(data, data.rfind(',') + 1));
  while (count > wholeLines) {
    const size_t comma = data.rfind(',', end - 1);
    if (!IsBlankText(data.substr(comma + 1, end - comma - 1))) break;
    end = comma;
    --count;
  }

  char* out = card.Allocate(Card::RoomFor(data.size(), count));
  const size_t first = size_;
  size_t start = 0;
  for (size_t i = 0; i < count; ++i) {
    const size_t comma = std::min(data.find(',', start), data.size());
    const std::string_view raw = data.substr(start, comma - start);
    const std::string_view token = CopyField(raw, out);
    start = comma + 1;
    const bool atLineEnd = size_ > first && (size_ - 1) % perLine == 0;
    const bool isMark =
        i + 1 == count ? IsClosingMark(token, atLineEnd) : atLineEnd && IsOnlyAMark(token);
    if (!isMark) AddField(card, token, raw, *parts.line);
  }
  if (size_ == first) AddField(card, {}, *parts.line);
  openEnd_ = endsInComma ? std::min(size_, first + written - 1) : 0;
}

}  // namespace deck
