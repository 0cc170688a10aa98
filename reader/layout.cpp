/*
 * Parses the rows of the layout table into Layout objects and uses them to check and complete
 * cards in place. A row's words become head slots, one for each leading field, and tail slots for
 * what repeats behind them. Complete converts or defaults fields by these slots and then runs the
 * row's rule. The const queries use the same slots and limits to tell which blanks need not be
 * kept while a card is still being read. FindLayout builds the whole table on its first call.
 */
#include "reader/layout.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "reader/numbers.h"
#include "reader/text.h"

namespace deck {

// A word that is no keyword becomes a slot, so a field cannot bear a keyword's name.
Layout::Layout(const LayoutRow& row)
    : group_(row.group), rule_(row.rule), misplaced_(row.misplaced) {
  const std::map<std::string_view, FieldKind> kinds = {
      {"int", FieldKind::Integer}, {"real", FieldKind::Real}, {"either", FieldKind::Either},
      {"id", FieldKind::Id},       {"ids", FieldKind::Ids},   {"word", FieldKind::Word},
      {"blank", FieldKind::Blank}};
  const std::map<std::string_view, Tail> tails = {
      {"end", Tail::End}, {"list", Tail::List}, {"groups", Tail::Groups}, {"pairs", Tail::Pairs}};

  // A kind holds until the next kind word, also across the start of the tail: "int A B real C"
  // makes A and B integers and C a real.
  FieldKind kind = FieldKind::Integer;
  for (std::string_view rest = row.fields; !rest.empty();) {
    const std::string_view word = TakeWord(rest);
    if (kinds.contains(word)) {
      kind = kinds.at(word);
    } else if (tails.contains(word)) {
      tailKind_ = tails.at(word);
    } else if (word == "lines") {
      dropsBlankLines_ = true;
    } else if (word == "runs") {
      mostBlankLines_ = LeadingInteger(TakeWord(rest));
    } else if (word == "gaps") {
      // The number is optional, so the look ahead uses a copy. A word that is no number stays in
      // `rest` and is read as the next word of the row.
      std::string_view after = rest;
      const std::string_view next = TakeWord(after);
      const bool isNumber = !next.empty() && IsDigit(next.front());
      gapsFrom_ = isNumber ? static_cast<size_t>(LeadingInteger(next)) : kBehindTheRow;
      if (isNumber) rest = after;
    } else if (word == "most") {
      mostFields_ = LeadingInteger(TakeWord(rest));
    } else if (word == "max") {
      mostGroups_ = LeadingInteger(TakeWord(rest));
    } else if (word == "|") {
      if (head_.size() % kFieldsPerLine != 0) {
        throw std::logic_error("a line of " + std::string(row.names) + " has not eight fields");
      }
    } else {
      AddSlot(word, word == "-" ? FieldKind::Word : kind);
    }
  }
  // The first field is needed even without a "!", unless the row leaves it unnamed with "-".
  if (!head_.empty() && head_.front().name != "-") head_.front().isRequired = true;
  // Blank lines are dropped before the blanks on them are counted.
  const BlankGroups dropped = DroppedGroups();
  if (dropsBlankLines_ && gapsFrom_ != kBehindTheRow && gapsFrom_ > dropped.first) {
    throw std::logic_error("the gaps of " + std::string(row.names) +
                           " start behind its blank lines");
  }
}

// Cuts "name", "name!" or "name=default" apart. The tail word must come first in the row's list,
// as slots go to the head until one has been read.
void Layout::AddSlot(std::string_view word, FieldKind kind) {
  Slot slot{word.substr(0, word.find_first_of("=!")), kind};
  slot.isRequired = word.ends_with('!');
  const std::string_view fallback = Slice(word, slot.name.size() + 1);
  // A default that names an earlier head field copies that field: with G1 as the third slot,
  // "G2=G1" sets `copies` to 3. Other text is taken as the value itself.
  for (size_t i = 0; i < head_.size(); ++i) {
    if (head_[i].name == fallback) slot.copies = i + 1;
  }
  if (slot.copies == 0) slot.fallback = Card::ShareText(fallback);
  (tailKind_ == Tail::Open ? head_ : tail_).push_back(slot);
}

void Layout::Fill(Card& card, size_t index, const Slot& slot) {
  Field& field = card.fields[index];
  if (!field.IsBlank()) return card.Convert(index, slot.kind);
  if (slot.isRequired) card.Fail(index, "is blank, but " + std::string(slot.name) + " is needed");
  card.Default(field, slot.copies, slot.fallback);
}

void Layout::Complete(Card& card) const {
  if (!IsChecked()) return card.TrimTo(2);
  const size_t first = head_.size() + 1;
  card.TrimTo(first);
  // In ascending order, so that a field which is copied as a default has already received its own.
  for (size_t index = 1; index < first; ++index) Fill(card, index, head_[index - 1]);
  switch (tailKind_) {
    case Tail::Open:
      card.Convert(first, card.Size() - first, FieldKind::Word);
      break;
    case Tail::End:
      card.EndAt(first);
      break;
    case Tail::List:
      CompleteList(card, first);
      break;
    case Tail::Pairs:
      ClosePairs(card, first);
      CompleteGroups(card, first);
      break;
    case Tail::Groups:
      CompleteGroups(card, first);
      break;
  }
  if (mostFields_ != 0 && card.Size() > mostFields_ + 1) card.EndAt(mostFields_ + 1);
  // Runs last, so that the rule sees converted values, filled defaults and closed-up groups.
  if (rule_ != nullptr) rule_(card);
  card.PadTo(2);
}

size_t Layout::BlanksMatterBefore() const {
  if (!IsChecked()) return 2;
  const bool hasNoPlaces = tailKind_ == Tail::End || tailKind_ == Tail::List;
  if (hasNoPlaces) return head_.size() + 1;
  if (gapsFrom_ == kBehindTheRow) return head_.size() + 1;
  if (gapsFrom_ != 0) return gapsFrom_;
  return mostFields_ != 0 ? mostFields_ + 1 : std::string_view::npos;
}

std::optional<Layout::FieldPlace> Layout::PlaceOf(std::string_view name) const {
  for (size_t i = 0; i < head_.size(); ++i) {
    if (head_[i].name == name) return FieldPlace{i + 1};
  }
  for (size_t i = 0; i < tail_.size(); ++i) {
    if (tail_[i].name != name) continue;
    if (tailKind_ == Tail::List) return FieldPlace{head_.size() + 1, 1};
    // With 8 head fields and groups of 4, the third name of the group lies at 11, 15, 19 and so
    // on, in groups that begin 2 fields before it.
    return FieldPlace{head_.size() + 1 + i, tail_.size(), i, tail_.size()};
  }
  return std::nullopt;
}

Layout::BlankGroups Layout::DroppedGroups() const {
  const bool hasGroups = tailKind_ == Tail::Groups || tailKind_ == Tail::Pairs;
  if (hasGroups) return {head_.size() + 1, tail_.size()};
  // Lines are dropped whole from the one after the row's last field on, so nothing moves within
  // one.
  const size_t lineAfter =
      (head_.size() + kFieldsPerLine - 1) / kFieldsPerLine * kFieldsPerLine + 1;
  return dropsBlankLines_ ? BlankGroups{std::max(lineAfter, kSecondLine), kFieldsPerLine}
                          : BlankGroups{};
}

void Layout::CompleteList(Card& card, size_t first) const {
  card.RemoveBlanksFrom(first);
  card.Convert(first, card.Size() - first, tail_.front().kind);
  if (tail_.front().kind != FieldKind::Ids) return;
  for (size_t index = first; index < card.Size(); ++index) {
    if (!card.IsWord(index)) continue;
    // In 1 THRU 9 BY 2, THRU has a number on either side, and BY also has THRU two fields before
    // it. A second THRU in BY's place fails, as does a BY without a range.
    const bool hasStart = index > first && !card.IsWord(index - 1);
    const bool followsRange = index > first + 2 && card.Text(index - 2) == "THRU";
    if (!hasStart || !card.IsInteger(index + 1) || (card.Text(index) == "BY") != followsRange) {
      card.Fail(index, "is not part of a range such as 1 THRU 9 BY 2");
    }
  }
}

// Pairs of an integer and a real are often written out of step with the lines, with blanks
// between them. The blanks can go when what remains alternates as it should.
void Layout::ClosePairs(Card& card, size_t first) const {
  size_t count = 0;
  for (size_t index = first; index < card.Size(); ++index) {
    if (card.IsBlank(index)) continue;
    // One value out of turn leaves the card as it is, and CompleteGroups then goes by the places
    // of the fields. With an integer and a real per pair, 1, 0.5, blank, 2, 0.7 closes up to two
    // pairs.
    if (card.IsReal(index) != (tail_[count++ % 2].kind == FieldKind::Real)) return;
  }
  card.RemoveBlanksFrom(first);
}

// Moves the groups that hold data together over the blank ones. `end` never passes `start`, so no
// unread field is overwritten: with groups of 4 from field 9, data at 13 to 16 moves to 9 to 12 if
// the first group is blank.
void Layout::CompleteGroups(Card& card, size_t first) const {
  const size_t width = tail_.size();
  size_t end = first;
  for (size_t start = first; start < card.Size(); start += width) {
    if (card.AreBlank(start, width)) continue;
    if (mostGroups_ != 0 && end == first + mostGroups_ * width) {
      card.Convert(start, width, FieldKind::Blank);
    }
    // The last group may end short, but Fill reaches every field of it.
    card.PadTo(start + width);
    for (size_t i = 0; i < width; ++i) {
      Fill(card, start + i, tail_[i]);
      card.fields[end++] = card.fields[start + i];
    }
  }
  card.fields.resize(end);
}

const Layout* FindLayout(std::string_view name) {
  // Names that share a row get equal layouts, and a name that occurs twice keeps its first. The
  // map is not changed after it is built, so the returned pointers stay valid. A malformed row
  // throws from the first lookup, whatever name it asks for.
  static const auto kLayouts = [] {
    std::unordered_map<std::string_view, Layout> layouts;
    for (const LayoutRow& row : LayoutRows()) {
      const Layout layout(row);
      for (std::string_view names = row.names; !names.empty();) {
        layouts.emplace(TakeWord(names), layout);
      }
    }
    return layouts;
  }();
  const auto found = kLayouts.find(name);
  return found == kLayouts.end() ? nullptr : &found->second;
}

}  // namespace deck
