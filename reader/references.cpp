#include "reader/references.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "reader/bulk_data.h"
#include "reader/card.h"
#include "reader/layout.h"
#include "reader/numbers.h"
#include "reader/text.h"

namespace deck {

namespace {

constexpr size_t kNoEnd = std::string_view::npos;
// Of the members of a reference that fail alike, those named; the rest are counted.
constexpr size_t kMembersNamed = 100;

enum Meaning : unsigned { kBlank = 1, kZero = 2, kMinusOne = 4, kMember = 8, kIdOnly = 16 };

}  // namespace

// Where the fields of a reference lie in a completed card.
struct Spot {
  std::string_view name;  // empty for one given by its raw index
  size_t first = 0;
  size_t stride = 0;  // 0 for a single field
  size_t last = kNoEnd;
  size_t offset = 0;  // of its member's first field before it
  size_t width = 1;
  bool isList = false;  // ranges may stand in it
  bool isWeighted = false;
};

struct Condition {
  Spot spot;
  bool isNegated = false;
  std::vector<std::string_view> words;
};

struct Reference {
  Spot spot;
  std::string_view kinds;  // as the table gives them
  std::string label;       // what they are, with its article
  unsigned meanings = 0;
  std::optional<Condition> condition;
};

class CardReferences {
 public:
  std::vector<Reference> references;
};

namespace {

// Card names are read letter by letter: "an SPC1", but "a PSHELL".
std::string WithArticle(std::string_view noun) {
  const bool isVowel = !noun.empty() && std::string_view("AEIOUaeiou").find(noun[0]) != kNoEnd;
  const bool isLetters = noun.starts_with("SPC") || noun.starts_with("MPC") ||
                         noun.starts_with("NL") || noun.starts_with("RBE") ||
                         noun.starts_with("RBAR");
  return (isVowel || isLetters ? "an " : "a ") + std::string(noun);
}

bool IsIntegerText(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

// An integer field's value in one pass over its text, as LeadingInteger gives it; nothing for a
// field that is not an integer.
std::optional<int> IntegerOf(std::string_view text) {
  using Limits = std::numeric_limits<int>;
  const bool isNegative = text.starts_with('-');
  if (isNegative) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  // Up to 18 digits cannot overflow; more, which only leading zeros keep small, are capped as
  // they are read.
  constexpr size_t kSafeDigits = 18;
  const bool isShort = text.size() <= kSafeDigits;
  int64_t magnitude = 0;
  for (const char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    if (!isShort) magnitude = std::min(magnitude, int64_t{Limits::max()} + 1);
  }
  return static_cast<int>(
      std::clamp<int64_t>(isNegative ? -magnitude : magnitude, Limits::min(), Limits::max()));
}

std::vector<std::string_view> Words(std::string_view text, char separator = ' ') {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    const size_t end = text.find(separator);
    if (end != 0) words.push_back(text.substr(0, end));
    if (end == kNoEnd) break;
    text.remove_prefix(end + 1);
  }
  return words;
}

// The tables of card_references.cpp, taken apart.
class Catalog {
 public:
  static const Catalog& Get() {
    static const Catalog catalog;
    return catalog;
  }

  struct SpaceInfo {
    std::string_view name;
    bool isUnique = false;
    std::vector<std::string_view> combinations;
    std::string_view family;  // empty for one that is searched alone
  };

  // Card names for the kinds of the table: names, those of kKinds and @groups.
  std::vector<std::string_view> Expand(std::string_view kinds) const {
    std::vector<std::string_view> names;
    for (const std::string_view word : Words(kinds, ' ')) {
      for (const std::string_view part : Words(word, ',')) Append(part, names);
    }
    return names;
  }

  // As messages name the kinds: "a shell property", "a PBAR or PBARL".
  std::string LabelOf(std::string_view kinds) const {
    std::vector<std::string_view> words;
    for (const std::string_view word : Words(kinds, ' ')) {
      for (const std::string_view part : Words(word, ',')) words.push_back(part);
    }
    std::string label;
    for (size_t i = 0; i < words.size(); ++i) {
      if (i > 0) label += i + 1 == words.size() ? " or " : ", ";
      const auto kind = std::find_if(KindRows().begin(), KindRows().end(),
                                     [&](const KindRow& row) { return row.name == words[i]; });
      if (kind != KindRows().end()) {
        label += kind->label;
      } else {
        label += i == 0 ? WithArticle(words[i]) : std::string(words[i]);
      }
    }
    return label;
  }

  std::vector<SpaceInfo> spaces;
  std::unordered_map<std::string_view, size_t> spaceOf;  // by card name
  std::unordered_map<std::string_view, Spot> ownIds;     // where not raw field 1
  std::unordered_map<std::string_view, CardReferences> byName;

 private:
  Catalog() {
    for (const SpaceRow& row : SpaceRows()) AddSpace(row);
    for (const ReferenceRow& row : ReferenceRows()) {
      for (const std::string_view name : Words(row.names)) {
        const Layout* layout = FindLayout(name);
        if (layout == nullptr) Fail(name, "has no layout");
        CardReferences& references = byName[name];
        for (const std::string_view token : Words(row.references)) {
          ParseReferences(token, *layout, name, references.references);
        }
      }
    }
  }

  [[noreturn]] static void Fail(std::string_view name, std::string_view problem) {
    throw std::logic_error("the references of " + std::string(name) + ": " + std::string(problem));
  }

  void Append(std::string_view word, std::vector<std::string_view>& names) const {
    if (word.starts_with('@')) {
      for (const LayoutRow& row : LayoutRows()) {
        if (row.group == word.substr(1)) {
          for (const std::string_view name : Words(row.names)) names.push_back(name);
        }
      }
      return;
    }
    for (const KindRow& row : KindRows()) {
      if (row.name == word) {
        for (const std::string_view part : Words(row.cards)) Append(part, names);
        return;
      }
    }
    names.push_back(word);
  }

  void AddSpace(const SpaceRow& row) {
    SpaceInfo info{row.name};
    const std::vector<std::string_view> mode = Words(row.mode);
    info.isUnique = mode.front() == "unique";
    info.family = row.family;
    if (!info.isUnique && mode.front() != "sets" && mode.front() != "union") {
      Fail(row.name, "has no mode");
    }
    info.combinations.assign(mode.begin() + 1, mode.end());
    const size_t index = spaces.size();
    spaces.push_back(info);
    for (const std::string_view word : Words(row.cards)) {
      const size_t colon = word.find(':');
      const std::string_view kinds = word.substr(0, colon);
      for (const std::string_view name : Expand(kinds)) {
        const auto [known, isNew] = spaceOf.try_emplace(name, index);
        if (!isNew && known->second != index) Fail(name, "lies in two spaces");
        if (colon != kNoEnd) {
          const Layout* layout = FindLayout(name);
          if (layout == nullptr) Fail(name, "has no layout");
          ownIds[name] = ParseSpot(word.substr(colon + 1), *layout, name);
        }
      }
    }
  }

  static Spot ParseSpot(std::string_view token, const Layout& layout, std::string_view card) {
    Spot spot;
    const size_t equals = token.find('=');
    if (equals != kNoEnd) spot.name = token.substr(equals + 1);
    token = token.substr(0, equals);
    if (!token.starts_with('@')) {
      const auto place = layout.PlaceOf(token);
      if (!place) Fail(card, "its row has no field " + std::string(token));
      if (spot.name.empty()) spot.name = token;
      spot.first = place->first;
      spot.stride = place->stride;
      spot.offset = place->offset;
      spot.width = place->width;
      spot.isList = place->stride == 1 && place->width == 1;
      return spot;
    }
    const std::string_view body = token.substr(1);
    if (body == "weighted") {
      spot.isWeighted = true;
      return spot;
    }
    const size_t mark = body.find_first_of("+-");
    spot.first = static_cast<size_t>(LeadingInteger(body));
    if (mark != kNoEnd && body[mark] == '+') spot.stride = LeadingInteger(body.substr(mark + 1));
    if (mark != kNoEnd && body[mark] == '-') {
      spot.stride = 1;
      spot.last = LeadingInteger(body.substr(mark + 1));
    }
    spot.isList = spot.stride == 1;
    if (spot.first == 0) Fail(card, "no raw field in " + std::string(token));
    return spot;
  }

  // One entry of the table may give several fields; each becomes a reference of its own.
  void ParseReferences(std::string_view token, const Layout& layout, std::string_view card,
                       std::vector<Reference>& references) const {
    Reference reference;
    if (token.ends_with(']')) {
      const size_t open = token.find('[');
      const std::string_view condition = token.substr(open + 1, token.size() - open - 2);
      const size_t mark = condition.find_first_of("=!");
      if (open == kNoEnd || mark == kNoEnd) Fail(card, "a condition lacks = or !");
      reference.condition =
          Condition{ParseSpot(condition.substr(0, mark), layout, card), condition[mark] == '!',
                    Words(condition.substr(mark + 1), ',')};
      token = token.substr(0, open);
    }
    const size_t colon = token.find(':');
    if (colon == kNoEnd) Fail(card, "a reference lacks its kinds");
    const size_t slash = token.find('/', colon);
    reference.kinds = token.substr(colon + 1, slash == kNoEnd ? kNoEnd : slash - colon - 1);
    reference.label = LabelOf(reference.kinds);
    for (const char meaning : slash == kNoEnd ? std::string_view() : token.substr(slash + 1)) {
      const std::string_view marks = "?0-~#";
      const size_t bit = marks.find(meaning);
      if (bit == kNoEnd) Fail(card, "an unknown meaning in " + std::string(token));
      reference.meanings |= 1U << bit;
    }
    for (const std::string_view field : Words(token.substr(0, colon), ',')) {
      reference.spot = ParseSpot(field, layout, card);
      if ((reference.meanings & kMember) != 0 && reference.spot.stride == 0) {
        Fail(card, "only a field of a list, groups or pairs can be a member");
      }
      references.push_back(reference);
    }
  }
};

// The raw fields of a card as the check sees them: the card in completion, or a packed one.
template <class Text, class Visit>
void ForEachIndex(const Spot& spot, size_t size, const Text& text, const Visit& visit) {
  if (spot.isWeighted) {
    // RBE3: weight, components and grids; then UM with pairs of grid and components.
    constexpr size_t kFirst = 5;
    bool afterUm = false;
    bool componentNext = false;
    size_t sinceUm = 0;
    for (size_t index = kFirst; index < size; ++index) {
      const std::string_view field = text(index);
      if (field == "ALPHA" || field == "TREF") break;
      if (field == "UM") {
        afterUm = true;
        continue;
      }
      if (afterUm) {
        if (sinceUm++ % 2 == 0) visit(index);
      } else if (!IsIntegerText(field)) {
        componentNext = true;
      } else if (!std::exchange(componentNext, false)) {
        visit(index);
      }
    }
    return;
  }
  if (spot.stride == 0) return visit(spot.first);
  for (size_t index = spot.first; index < size && index <= spot.last; index += spot.stride) {
    if (text(index) == "ENDT") break;
    visit(index);
  }
}

template <class Text>
bool Holds(const Condition& condition, size_t size, const Text& text) {
  const std::string_view field = condition.spot.first < size ? text(condition.spot.first) : "";
  const bool isAmong =
      std::find(condition.words.begin(), condition.words.end(), field) != condition.words.end();
  return isAmong != condition.isNegated;
}

// Whether a field of a reference holds what the reference may hold, as nearly every field does: a
// blank where one may stand, an id, or 0 where it may stand.
bool IsPlainlySound(const Reference& reference, std::string_view field) {
  if (field.empty()) return (reference.meanings & kBlank) != 0;
  if (field.front() == '0') return field.size() == 1 && (reference.meanings & kZero) != 0;
  for (const char c : field) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

std::string FieldName(const Reference& reference) {
  return reference.spot.name.empty() ? "the field" : std::string(reference.spot.name);
}

}  // namespace

const CardReferences* FindReferences(std::string_view name) {
  const auto& byName = Catalog::Get().byName;
  const auto found = byName.find(name);
  return found == byName.end() ? nullptr : &found->second;
}

void CheckReferenceFields(const CardReferences& references, Card& card) {
  const auto text = [&card](size_t index) { return card.Text(index); };
  for (const Reference& reference : references.references) {
    const bool isSingle = reference.spot.stride == 0 && !reference.spot.isWeighted;
    if (isSingle && IsPlainlySound(reference, card.Text(reference.spot.first))) continue;
    if (reference.condition && !Holds(*reference.condition, card.Size(), text)) continue;
    ForEachIndex(reference.spot, card.Size(), text, [&](size_t index) {
      const std::string_view field = card.Text(index);
      if (IsPlainlySound(reference, field)) return;
      if (field.empty()) {
        if ((reference.meanings & kBlank) != 0) return;
        card.Fail(index, reference.spot.name.empty()
                             ? "is blank, but must name " + reference.label
                             : "is blank, but " + std::string(reference.spot.name) + " is needed");
      }
      const std::optional<int> integer = IntegerOf(field);
      if (!integer || *integer > 0 || card.Text(index - 1) == "BY") return;
      const int value = *integer;
      if ((value == 0 && (reference.meanings & kZero) != 0) ||
          (value == -1 && (reference.meanings & kMinusOne) != 0)) {
        return;
      }
      if ((reference.meanings & kMinusOne) != 0) {
        card.Fail(index, "is below -1, which " + FieldName(reference) + " cannot be");
      }
      if ((reference.meanings & kZero) != 0) {
        card.Fail(index, "is below zero, which " + FieldName(reference) + " cannot be");
      }
      card.Fail(index, "is not above zero, as an id must be");
    });
  }
}

namespace {

struct Key {
  uint32_t list;
  uint32_t card;
  bool operator==(const Key&) const = default;
};

struct Space {
  const Catalog::SpaceInfo* info = nullptr;  // null for one of a card that no space lists
  std::vector<std::pair<int, Key>> ids;      // sorted once all are in
  struct Range {
    int from;
    int to;
    int step;
    Key key;
  };
  std::vector<Range> ranges;

  // Where the cards of each id begin in `ids`, for ids that lie close together, as those of a mesh
  // do: one look-up in memory that the cards of a mesh, naming their neighbours, read in order.
  // Empty for ids spread too thin, which are searched for instead.
  std::vector<uint32_t> starts;
  int lowest = 0;

  void Sort() {
    // Cards mostly come in the order of their ids, and need no sorting.
    const auto byId = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (!std::is_sorted(ids.begin(), ids.end(), byId))
      std::stable_sort(ids.begin(), ids.end(), byId);
    if (ids.empty()) return;
    lowest = ids.front().first;
    const int64_t span = int64_t{ids.back().first} - lowest + 1;
    constexpr int64_t kSlotsPerId = 2;
    if (span > kSlotsPerId * static_cast<int64_t>(ids.size())) return;
    starts.resize(static_cast<size_t>(span) + 1);
    size_t entry = 0;
    for (int64_t slot = 0; slot <= span; ++slot) {
      while (entry < ids.size() && ids[entry].first < lowest + slot) ++entry;
      starts[static_cast<size_t>(slot)] = static_cast<uint32_t>(entry);
    }
  }

  // The cards of one id, in deck order.
  std::span<const std::pair<int, Key>> CardsOf(int id) const {
    if (starts.empty()) {
      const auto run =
          std::equal_range(ids.begin(), ids.end(), std::pair{id, Key{}},
                           [](const auto& a, const auto& b) { return a.first < b.first; });
      return {run.first, run.second};
    }
    const int64_t slot = int64_t{id} - lowest;
    if (slot < 0 || slot + 1 >= static_cast<int64_t>(starts.size())) return {};
    const size_t first = starts[static_cast<size_t>(slot)];
    return std::span(ids).subspan(first, starts[static_cast<size_t>(slot) + 1] - first);
  }

  std::string_view Family() const { return info != nullptr ? info->family : ""; }
  bool IsCombination(std::string_view name) const {
    return info != nullptr && std::find(info->combinations.begin(), info->combinations.end(),
                                        name) != info->combinations.end();
  }
};

struct ListState {
  std::string_view name;
  CardList* list;
  size_t space;
  const CardReferences* references;
  const Spot* ownIds;  // null where the id is raw field 1
  std::vector<bool> isLeftOut;
  std::vector<bool> isUntranslated;  // left out by the translator, which says so itself
  bool hasLeftOut = false;           // whether any is left out by the check
};

// What a reference or a selection may name, resolved against the deck's card lists.
struct Target {
  bool isSection = false;     // a property or a material, which a mesh of its own may lack
  std::vector<bool> accepts;  // by list
  std::vector<size_t> spaces;
  std::vector<bool> isOwn;  // by space: one of the kinds', not only of their family
  std::string label;
};

struct Match {
  enum Kind { Found, Self, LeftOut, Other, Nothing } kind = Nothing;
  static constexpr size_t kKinds = Nothing + 1;
  Key key{};
};

// A member of a reference: one field, or a range of ids, with the fields that it spans.
struct Member {
  size_t index;
  size_t first;  // of its fields
  size_t end;
  bool isRange = false;
  int from = 0;
  int to = 0;
  int step = 1;
};

// The fields of a packed card, found by where each ends: a few bytes each beside the card's text.
class PackedFields {
 public:
  // `ends` is room that the caller may keep from card to card, so that each costs no allocation.
  PackedFields(std::string_view name, const char* text, int count,
               std::vector<uint32_t>&& ends = {})
      : name_(name), text_(text), ends_(std::move(ends)) {
    ends_.clear();
    ends_.reserve(static_cast<size_t>(count));
    uint32_t at = 0;
    for (int i = 0; i < count; ++i) {
      while (text[at] != kFieldEnd) ++at;
      ends_.push_back(at++);
    }
  }

  std::vector<uint32_t> TakeRoom() { return std::move(ends_); }

  size_t size() const { return ends_.size() + 1; }
  std::string_view operator[](size_t index) const {
    if (index == 0) return name_;
    const uint32_t start = index == 1 ? 0 : ends_[index - 2] + 1;
    return {text_ + start, ends_[index - 1] - start};
  }
  std::string_view Whole() const { return {text_, ends_.empty() ? 0 : ends_.back() + 1}; }

 private:
  std::string_view name_;
  const char* text_;
  std::vector<uint32_t> ends_;
};

// The members that the check takes out of cards, by card. A deck may lose a member of each of a
// million cards, or a million members of one, so they are kept in rows rather than in a row of its
// own for each card, and a card's own are looked up by field. The check goes through the cards in
// order, so what a pass takes out comes card by card, and is merged with the rest when it ends.
class RemovedMembers {
 public:
  struct Span {
    uint64_t card;
    uint32_t first;  // the fields [first, end) of the member
    uint32_t end;
    bool byError;
  };

  bool Empty() const { return merged_.empty() && pass_.empty(); }
  bool Has(uint64_t card) const { return !Of(merged_, card).empty() || !Of(pass_, card).empty(); }
  bool AnyByError(uint64_t card) const {
    const auto byError = [](const Span& span) { return span.byError; };
    return std::ranges::any_of(Of(merged_, card), byError) ||
           std::ranges::any_of(Of(pass_, card), byError);
  }

  // Starts on a card: whether a field of it is taken out is then answered by `IsGone`.
  void Open(uint64_t card, size_t fieldCount) {
    open_ = card;
    gone_.clear();
    const std::span<const Span> earlier = Of(merged_, card);
    if (earlier.empty()) return;
    gone_.resize(fieldCount);
    Mark(earlier, gone_);
  }
  bool IsGone(size_t field) const { return field < gone_.size() && gone_[field]; }

  // Of the card that is open. Members side by side that go for the same reason take one span, as a
  // card may lose a million of them.
  void Add(size_t first, size_t end, bool byError) {
    const Span span = {open_, static_cast<uint32_t>(first), static_cast<uint32_t>(end), byError};
    Span* last = pass_.empty() ? nullptr : &pass_.back();
    if (last && last->card == open_ && last->end == span.first && last->byError == byError) {
      last->end = span.end;
    } else {
      pass_.push_back(span);
    }
    if (gone_.size() < end) gone_.resize(end);
    Mark({&span, 1}, gone_);
  }

  void EndPass() {
    if (pass_.empty()) return;
    std::ranges::stable_sort(pass_, {}, [](const Span& span) { return span.card; });
    const size_t before = merged_.size();
    merged_.insert(merged_.end(), pass_.begin(), pass_.end());
    pass_ = {};
    std::inplace_merge(merged_.begin(), merged_.begin() + static_cast<ptrdiff_t>(before),
                       merged_.end(), [](const Span& a, const Span& b) { return a.card < b.card; });
  }

  // Once every pass has ended.
  std::span<const Span> Of(uint64_t card) const { return Of(merged_, card); }

  // Marks the fields of `spans` among those of a card.
  static void Mark(std::span<const Span> spans, std::vector<bool>& gone) {
    for (const Span& span : spans) {
      const size_t end = std::min<size_t>(span.end, gone.size());
      std::fill(gone.begin() + std::min<size_t>(span.first, end), gone.begin() + end, true);
    }
  }

 private:
  // In the order of their cards.
  static std::span<const Span> Of(const std::vector<Span>& spans, uint64_t card) {
    struct ByCard {
      bool operator()(const Span& span, uint64_t card) const { return span.card < card; }
      bool operator()(uint64_t card, const Span& span) const { return card < span.card; }
    };
    const auto [first, last] = std::equal_range(spans.begin(), spans.end(), card, ByCard());
    return {first, last};
  }

  std::vector<Span> merged_;  // of the passes that have ended
  std::vector<Span> pass_;    // of this one
  uint64_t open_ = 0;
  std::vector<bool> gone_;  // by field of the open card
};

class Checker {
 public:
  Checker(BulkData& bulk, bool isWhole) : bulk_(bulk), catalog_(Catalog::Get()), isWhole_(isWhole) {
    for (const Catalog::SpaceInfo& info : catalog_.spaces) spaces_.push_back({&info});
    for (auto& [name, list] : bulk.lists) {
      const auto known = catalog_.spaceOf.find(name);
      size_t space = spaces_.size();
      if (known != catalog_.spaceOf.end()) {
        space = known->second;
      } else {
        spaces_.push_back({});
      }
      const auto own = catalog_.ownIds.find(name);
      lists_.push_back({name, &list, space, FindReferences(name),
                        own == catalog_.ownIds.end() ? nullptr : &own->second,
                        std::vector<bool>(list.cards.size()),
                        std::vector<bool>(list.cards.size())});
    }
    targetsOf_.resize(lists_.size());
    Index();
  }

  void CheckIds() {
    for (Space& space : spaces_) {
      // Cards that no space lists are not translated, and their ids are not checked.
      if (space.info == nullptr) continue;
      if (space.info->isUnique) {
        CheckUnique(space);
      } else {
        CheckCombinations(space);
      }
    }
  }

  // The translator's own message names such a card, so it stays in the deck that it gets.
  void MarkUntranslated() {
    for (const UntranslatedRow& row : UntranslatedRows()) {
      const std::vector<std::string_view> names = Words(row.names, ' ');
      const std::vector<std::string_view> kept = Words(row.kept, ' ');
      for (uint32_t list = 0; list < lists_.size(); ++list) {
        ListState& state = lists_[list];
        if (std::find(names.begin(), names.end(), state.name) == names.end()) continue;
        for (uint32_t card = 0; card < state.list->cards.size(); ++card) {
          // One that the check of ids left out has been named, and goes.
          if (state.isLeftOut[card]) continue;
          bool isLeftOut = false;
          if (row.refuses != nullptr) {
            isLeftOut = row.refuses(TextsOf({list, card}));
          } else {
            const PackedFields fields = FieldsOf({list, card}, row.field + 1);
            const std::string_view field = row.field < fields.size() ? fields[row.field] : "";
            isLeftOut = kept.empty() || std::find(kept.begin(), kept.end(), field) == kept.end();
          }
          if (isLeftOut) {
            state.isLeftOut[card] = state.isUntranslated[card] = true;
          }
        }
      }
    }
  }

  // The CORD2R, CORD2C and CORD2S cards by id; of two of one id, the first in the order of names.
  std::map<int, Key> SystemsById() const {
    std::map<int, Key> systems;
    for (uint32_t list = 0; list < lists_.size(); ++list) {
      if (!lists_[list].name.starts_with("CORD2")) continue;
      for (uint32_t card = 0; card < lists_[list].list->cards.size(); ++card) {
        systems.emplace(Card({list, card}).id, Key{list, card});
      }
    }
    return systems;
  }

  // A card's fields as the rules of the reference table take them: those of its first lines, so
  // that a card of a million lines costs no more than a short one.
  std::vector<std::string_view> TextsOf(Key key) const {
    const PackedFields fields = FieldsOf(key, kRuleFields);
    std::vector<std::string_view> texts(fields.size());
    for (size_t i = 0; i < texts.size(); ++i) texts[i] = fields[i];
    return texts;
  }

  // Systems given in one another in a circle have no place in the basic system, and the
  // translator leaves them out.
  void MarkCircles() {
    enum { RID = 2 };
    const std::map<int, Key> systems = SystemsById();
    // Each system is walked once: by the place in the walk that meets it, or done.
    constexpr size_t kDone = kNoEnd;
    std::map<int, size_t> walked;
    for (const auto& [id, start] : systems) {
      std::vector<std::pair<int, Key>> chain;
      std::optional<Key> at = start;
      int atId = id;
      while (at && !IsLeftOut(*at) && !walked.contains(atId)) {
        walked[atId] = chain.size();
        chain.emplace_back(atId, *at);
        const PackedFields fields = FieldsOf(*at);
        atId = RID < fields.size() ? LeadingInteger(fields[RID]) : 0;
        const auto next = systems.find(atId);
        at = next == systems.end() ? std::optional<Key>() : next->second;
      }
      const auto met = at ? walked.find(atId) : walked.end();
      // One that names itself is the check's to report.
      if (met != walked.end() && met->second != kDone && chain.size() - met->second >= 2) {
        for (size_t member = met->second; member < chain.size(); ++member) {
          const Key key = chain[member].second;
          lists_[key.list].isLeftOut[key.card] = true;
          lists_[key.list].isUntranslated[key.card] = true;
        }
      }
      for (const auto& [walkedId, key] : chain) walked[walkedId] = kDone;
    }
  }

  // Points given in another system lie on one line or not in the rectangular axes of that
  // system, which the translator turns but does not bend.
  void MarkSystemsWithoutAxes() {
    enum { RID = 2 };
    const std::map<int, Key> systems = SystemsById();
    for (const auto& [id, key] : systems) {
      const std::vector<std::string_view> texts = TextsOf(key);
      const int rid = RID < texts.size() ? LeadingInteger(texts[RID]) : 0;
      const auto given = systems.find(rid);
      // One that names itself, or a system that is left out, is the check's to report.
      if (rid == id || given == systems.end() || IsLeftOut(key) || IsLeftOut(given->second)) {
        continue;
      }
      if (GivesNoAxesIn(texts, lists_[given->second.list].name)) {
        lists_[key.list].isLeftOut[key.card] = lists_[key.list].isUntranslated[key.card] = true;
      }
    }
  }

  void CheckReferences() {
    PlanSingleFields();
    constexpr int kMostPasses = 50;
    // A card left out may leave out the cards that name it, so the check runs until none is.
    changed_ = true;
    for (int pass = 0; pass < kMostPasses && std::exchange(changed_, false); ++pass) {
      for (uint32_t list = 0; list < lists_.size(); ++list) {
        if (lists_[list].references == nullptr) continue;
        for (uint32_t card = 0; card < lists_[list].list->cards.size(); ++card) {
          if (!lists_[list].isLeftOut[card]) CheckCard({list, card});
        }
      }
      removed_.EndPass();
    }
  }

  void CheckSelections(std::string_view sol, const std::vector<Selection>& selections,
                       CheckedDeck& checked) {
    std::map<std::pair<std::string, int>, std::optional<bool>> settled;  // left out or not
    for (size_t i = 0; i < selections.size(); ++i) {
      const Selection& selection = selections[i];
      const auto row =
          std::find_if(SelectorRows().begin(), SelectorRows().end(),
                       [&](const SelectorRow& r) { return r.keyword == selection.keyword; });
      if (row == SelectorRows().end() || selection.id <= 0) continue;
      auto& verdict = settled[{selection.keyword, selection.id}];
      if (!verdict) verdict = CheckSelection(*row, sol, selection, checked);
      if (*verdict) checked.leftOutSelections.push_back(i);
    }
  }

  void Finish(CheckedDeck& checked) {
    groups_ = {};
    // In deck order, as a reader of the deck meets them. The findings are sorted by their places
    // alone, as sorting the findings themselves would take the room of all of them once more.
    std::vector<std::pair<size_t, size_t>> byOrder(findings_.size());  // order, index
    for (size_t i = 0; i < findings_.size(); ++i) byOrder[i] = {findings_[i].order, i};
    std::sort(byOrder.begin(), byOrder.end());
    for (const auto& [order, i] : byOrder) {
      Told& told = findings_[i];
      if (told.more > 0) {
        told.text += ", as are " + std::to_string(told.more) + " more " +
                     std::string(lists_[told.list].name) + " cards";
      }
      checked.findings.push_back({told.isError, std::move(told.text)});
    }
    findings_ = {};
    ApplyEdits();
    for (const auto& [name, id] : standIns_) AddStandIn(name, id);
  }

 private:
  // Of its first `most` fields, the name among them.
  PackedFields FieldsOf(Key key, size_t most = kNoEnd) const {
    const PackedCard& card = Card(key);
    const auto count = static_cast<int>(std::min<size_t>(card.fieldCount, most - 1));
    return {lists_[key.list].name, bulk_.store.data() + card.offset, count};
  }

  const PackedCard& Card(Key key) const { return lists_[key.list].list->cards[key.card]; }

  std::string Place(Key key) const { return Card(key).line->Place(); }

  std::string NameAndId(Key key) const {
    return std::string(lists_[key.list].name) + ' ' + std::to_string(Card(key).id);
  }

  std::string Subject(Key key) const { return Place(key) + ": " + NameAndId(key) + ": "; }

  // Findings that differ only in the card that they are about are told once, with a count.
  // A deck may give a finding of its own for each of a million cards, so a group keeps no copy of
  // the text that its findings have in common: that is behind the subject of its first.
  void Report(Key key, const std::string& body, bool isError = true) {
    const std::string_view name = lists_[key.list].name;
    const size_t hash = std::hash<std::string_view>()(name) * 31 + std::hash<std::string>()(body);
    auto [at, end] = groups_.equal_range(hash);
    for (; at != end; ++at) {
      Told& told = findings_[at->second];
      if (lists_[told.list].name == name &&
          std::string_view(told.text).substr(told.subject) == body) {
        ++told.more;
        return;
      }
    }
    groups_.emplace(hash, findings_.size());
    std::string subject = Subject(key);
    const auto subjectSize = static_cast<uint32_t>(subject.size());
    findings_.push_back(
        {std::move(subject) += body, Card(key).offset, 0, key.list, subjectSize, isError});
  }

  void LeaveOut(Key key) {
    lists_[key.list].isLeftOut[key.card] = true;
    lists_[key.list].hasLeftOut = true;
    changed_ = true;
  }

  bool IsLeftOut(Key key) const { return lists_[key.list].isLeftOut[key.card]; }

  void Index() {
    for (uint32_t list = 0; list < lists_.size(); ++list) {
      const ListState& state = lists_[list];
      Space& space = spaces_[state.space];
      for (uint32_t card = 0; card < state.list->cards.size(); ++card) {
        const Key key{list, card};
        if (state.ownIds == nullptr) {
          if (Card(key).id > 0) space.ids.push_back({Card(key).id, key});
          continue;
        }
        const PackedFields fields = FieldsOf(key);
        ForEachMember(*state.ownIds, fields, [&](const Member& member) {
          // Short ranges are as good as their ids, and each long one costs every look-up.
          constexpr int kLongRange = 10'000;
          if (member.isRange && member.to - member.from > kLongRange) {
            space.ranges.push_back({member.from, member.to, member.step, key});
          } else if (member.isRange) {
            for (int64_t id = member.from; id <= member.to; id += member.step) {
              if (id > 0) space.ids.push_back({static_cast<int>(id), key});
            }
          } else if (member.from > 0) {
            space.ids.push_back({member.from, key});
          }
        });
      }
    }
    for (Space& space : spaces_) space.Sort();
  }

  template <class Visit>
  static void ForEachMember(const Spot& spot, const PackedFields& fields, const Visit& visit) {
    const auto text = [&fields](size_t index) {
      return index < fields.size() ? fields[index] : std::string_view();
    };
    size_t skipTo = 0;
    ForEachIndex(spot, fields.size(), text, [&](size_t index) {
      if (index < skipTo) return;
      if (spot.isList && text(index + 1) == "THRU") {
        Member range{index,
                     index,
                     index + 3,
                     true,
                     LeadingInteger(text(index)),
                     LeadingInteger(text(index + 2))};
        if (text(index + 3) == "BY") {
          range.step = std::max(1, LeadingInteger(text(index + 4)));
          range.end = index + 5;
        }
        skipTo = range.end;
        visit(range);
        return;
      }
      const std::optional<int> value = IntegerOf(text(index));
      if (!value) return;
      visit(Member{index, index - spot.offset, index - spot.offset + spot.width, false, *value});
    });
  }

  // Cards of one id in a space where each has an id of its own.
  void CheckUnique(Space& space) {
    for (size_t i = 0; i < space.ids.size();) {
      size_t end = i + 1;
      while (end < space.ids.size() && space.ids[end].first == space.ids[i].first) ++end;
      // Nearly every id has one card, which needs no list.
      if (end == i + 1 && space.ranges.empty()) {
        i = end;
        continue;
      }
      std::vector<Key> keys;
      for (size_t k = i; k < end; ++k) keys.push_back(space.ids[k].second);
      for (const Space::Range& range : space.ranges) {
        const int id = space.ids[i].first;
        if (range.from <= id && id <= range.to && (id - range.from) % range.step == 0) {
          keys.push_back(range.key);
        }
      }
      if (keys.size() > 1) TellApart(keys, space.ids[i].first);
      i = end;
    }
  }

  // The first in deck order is taken.
  void TellApart(std::vector<Key> keys, int id) {
    std::sort(keys.begin(), keys.end(),
              [this](Key a, Key b) { return Card(a).offset < Card(b).offset; });
    // A card of several ids, such as a PELAS, that gives one of them twice defines it twice.
    for (auto twice = std::adjacent_find(keys.begin(), keys.end()); twice != keys.end();
         twice = std::adjacent_find(twice, keys.end())) {
      const Key key = *twice;
      const Spot* ownIds = lists_[key.list].ownIds;
      const auto end = std::find_if(twice, keys.end(), [key](Key other) { return other != key; });
      if (ownIds != nullptr && ownIds->isList) {
        twice = keys.erase(std::next(twice), end);
        continue;
      }
      if (!IsLeftOut(key)) {
        Report(key, "it gives the id " + std::to_string(id) + " twice; this card is left out");
        LeaveOut(key);
      }
      twice = keys.erase(twice, end);
    }
    if (keys.size() < 2) return;
    const Key first = keys.front();
    const std::string_view firstFields = FieldsOf(first).Whole();
    // Copies are told once, however many there are.
    size_t copies = 0;
    std::optional<Key> firstCopy;
    for (size_t k = 1; k < keys.size(); ++k) {
      const Key other = keys[k];
      // Scalar points of one id are one point, on as many cards as the deck likes.
      const Spot* ownIds = lists_[first.list].ownIds;
      if (other.list == first.list && ownIds != nullptr && ownIds->isList) continue;
      if (IsLeftOut(other)) continue;
      if (other.list == first.list && FieldsOf(other).Whole() == firstFields) {
        if (copies++ == 0) firstCopy = other;
      } else {
        Report(other, NameAndId(first) + " at " + Place(first) + " has the id " +
                          std::to_string(id) + " too; this card is left out");
      }
      LeaveOut(other);
    }
    if (copies == 1) {
      Report(first, "the same card is given again at " + Place(*firstCopy) + "; it is taken once",
             false);
    } else if (copies > 1) {
      Report(first,
             "the same card is given " + std::to_string(copies) + " more times, from " +
                 Place(*firstCopy) + " on; it is taken once",
             false);
    }
  }

  // A combination takes the place of any set of its id.
  void CheckCombinations(Space& space) {
    if (space.info->combinations.empty()) return;
    for (size_t i = 0; i < space.ids.size();) {
      size_t end = i + 1;
      while (end < space.ids.size() && space.ids[end].first == space.ids[i].first) ++end;
      std::vector<Key> combinations;
      std::vector<Key> others;
      for (size_t k = i; k < end; ++k) {
        const Key key = space.ids[k].second;
        (space.IsCombination(lists_[key.list].name) ? combinations : others).push_back(key);
      }
      if (combinations.size() > 1) TellApart(combinations, space.ids[i].first);
      if (!combinations.empty()) {
        const Key combination = combinations.front();
        for (const Key other : others) {
          if (IsLeftOut(other)) continue;
          Report(other, "set " + std::to_string(space.ids[i].first) + " is also " +
                            NameAndId(combination) + " at " + Place(combination) +
                            ", which alone is taken; this card is left out");
          LeaveOut(other);
        }
      }
      i = end;
    }
  }

  const Target& TargetOf(const void* owner, std::string_view kinds) {
    const auto [known, isNew] = targets_.try_emplace({owner, kinds});
    Target& target = known->second;
    if (!isNew) return target;
    target.label = catalog_.LabelOf(kinds);
    target.accepts.resize(lists_.size());
    std::vector<bool> searched(spaces_.size());
    std::vector<std::string_view> families;
    for (const std::string_view name : catalog_.Expand(kinds)) {
      const auto list = std::find_if(lists_.begin(), lists_.end(),
                                     [name](const ListState& state) { return state.name == name; });
      std::optional<size_t> space;
      if (list != lists_.end()) {
        target.accepts[list - lists_.begin()] = true;
        space = list->space;
      } else if (const auto own = catalog_.spaceOf.find(name); own != catalog_.spaceOf.end()) {
        space = own->second;
      }
      if (space) {
        searched[*space] = true;
        if (!spaces_[*space].Family().empty()) families.push_back(spaces_[*space].Family());
      }
    }
    for (size_t space = 0; space < spaces_.size(); ++space) {
      // A card of the wrong kind is told as such.
      const bool isKin =
          std::find(families.begin(), families.end(), spaces_[space].Family()) != families.end();
      if (searched[space] || isKin) target.spaces.push_back(space);
    }
    target.isOwn = std::move(searched);
    target.isSection =
        std::any_of(target.spaces.begin(), target.spaces.end(), [this](size_t space) {
          const std::string_view name = spaces_[space].info ? spaces_[space].info->name : "";
          return name == "properties" || name == "materials" || name == "thermal materials";
        });
    return target;
  }

  // A card of the kind that is left out says more of the id than one of another kind, as a load
  // set and a constraint set may share it; and one of another kind that the deck keeps more than
  // one that is left out.
  Match Find(const Target& target, int id, std::optional<Key> self) const {
    enum Rank { kFound, kSelf, kLeftOut, kOther, kOtherLeftOut, kNothing };
    Rank best = kNothing;
    Key bestKey{};
    const auto consider = [&](Key key) {
      Rank rank = kNothing;
      if (self && key == *self) {
        // A card that could not name its own kind names nothing by its own id.
        if (target.isOwn[lists_[key.list].space]) rank = kSelf;
      } else if (target.accepts[key.list]) {
        rank = IsLeftOut(key) ? kLeftOut : kFound;
      } else {
        rank = IsLeftOut(key) ? kOtherLeftOut : kOther;
      }
      if (rank < best) {
        best = rank;
        bestKey = key;
      }
    };
    for (const size_t index : target.spaces) {
      const Space& space = spaces_[index];
      for (const auto& [cardId, key] : space.CardsOf(id)) {
        // Nothing is better than a card of the kind, which nearly every reference finds first.
        if (target.accepts[key.list] && !IsLeftOut(key) && !(self && key == *self)) {
          return {Match::Found, key};
        }
        consider(key);
      }
      for (const Space::Range& range : space.ranges) {
        if (range.from <= id && id <= range.to && (id - range.from) % range.step == 0) {
          consider(range.key);
        }
      }
      if (best == kFound) break;
    }
    constexpr Match::Kind kKinds[] = {Match::Found, Match::Self,  Match::LeftOut,
                                      Match::Other, Match::Other, Match::Nothing};
    return {kKinds[best], bestKey};
  }

  bool AnyInRange(const Target& target, const Member& member) const {
    for (const size_t index : target.spaces) {
      const Space& space = spaces_[index];
      auto entry =
          std::lower_bound(space.ids.begin(), space.ids.end(), std::pair{member.from, Key{}},
                           [](const auto& a, const auto& b) { return a.first < b.first; });
      for (; entry != space.ids.end() && entry->first <= member.to; ++entry) {
        if ((entry->first - member.from) % member.step == 0 && target.accepts[entry->second.list] &&
            !IsLeftOut(entry->second)) {
          return true;
        }
      }
      for (const Space::Range& range : space.ranges) {
        if (range.from <= member.to && member.from <= range.to && target.accepts[range.key.list] &&
            !IsLeftOut(range.key)) {
          return true;
        }
      }
    }
    return false;
  }

  // What is wrong with the match, for a message; empty when nothing is.
  std::string Problem(const Match& match, const Target& target) const {
    switch (match.kind) {
      case Match::Found:
        return {};
      case Match::Self:
        return "names the card itself";
      case Match::LeftOut:
        return "names " + NameAndId(match.key) + " at " + Place(match.key) + ", which is left out";
      case Match::Other: {
        const std::string other = "names " + NameAndId(match.key) + " at " + Place(match.key);
        const size_t space = lists_[match.key.list].space;
        if (target.isOwn[space] && spaces_[space].IsCombination(lists_[match.key.list].name)) {
          return other + ", and combinations do not nest";
        }
        return other + ", which is not " + target.label;
      }
      case Match::Nothing:
        break;
    }
    return "names nothing; it must name " + target.label;
  }

  void CheckCard(Key key) {
    if (FindsAll(key)) return;
    const ListState& state = lists_[key.list];
    const PackedCard& card = Card(key);
    PackedFields fields(state.name, bulk_.store.data() + card.offset, card.fieldCount,
                        std::move(room_));
    CheckFields(key, fields);
    room_ = fields.TakeRoom();
  }

  // Cards whose references are each one field, as those of grids and elements are, are first
  // checked in one pass over their text, which only tells whether each finds a card of its kind.
  // One that does not is checked again in full, which says what is wrong.
  void PlanSingleFields() {
    singleFields_.assign(lists_.size(), {});
    for (uint32_t list = 0; list < lists_.size(); ++list) {
      if (lists_[list].references == nullptr) continue;
      std::vector<SingleField> plan;
      bool isSimple = true;
      for (const Reference& reference : lists_[list].references->references) {
        if ((reference.meanings & kIdOnly) != 0) continue;
        if (reference.condition || reference.spot.isWeighted || reference.spot.stride != 0 ||
            reference.spot.first == 0) {
          isSimple = false;
          break;
        }
        plan.push_back({reference.spot.first, &TargetOf(&reference, reference.kinds)});
      }
      if (!isSimple) continue;
      std::stable_sort(plan.begin(), plan.end(), [](const SingleField& a, const SingleField& b) {
        return a.index < b.index;
      });
      singleFields_[list] = std::move(plan);
    }
  }

  static const char* EndOfField(const char* text) {
    while (*text != kFieldEnd) ++text;
    return text;
  }

  // The id that a packed field holds, as LeadingInteger reads it, or 0 for a field that holds no
  // id; `text` moves past the field's end.
  static int ReadId(const char*& text) {
    constexpr int64_t kMost = std::numeric_limits<int>::max();
    int64_t value = 0;
    bool isId = *text != kFieldEnd;
    for (; *text != kFieldEnd; ++text) {
      if (!IsDigit(*text)) {
        isId = false;
      } else if (isId) {
        value = std::min(value * 10 + (*text - '0'), kMost);
      }
    }
    ++text;
    return isId ? static_cast<int>(value) : 0;
  }

  // Whether each reference of a card finds a card of its kind, as nearly all do; false also for a
  // card that the single pass cannot check.
  bool FindsAll(Key key) const {
    const std::optional<std::vector<SingleField>>& plan = singleFields_[key.list];
    if (!plan || (!removed_.Empty() && removed_.Has(KeyCode(key)))) return false;
    const PackedCard& card = Card(key);
    const bool hasOwnId = lists_[key.list].ownIds == nullptr;
    const char* text = bulk_.store.data() + card.offset;  // of the field after `index`
    size_t index = 0;                                     // of the field last read
    int id = 0;                                           // that it holds
    for (const SingleField& field : *plan) {
      // Fields past the end are blank, and name nothing.
      if (field.index > static_cast<size_t>(card.fieldCount)) break;
      // Two references may lie in one field.
      if (field.index != index) {
        for (size_t next = index + 1; next < field.index; ++next) text = EndOfField(text) + 1;
        id = ReadId(text);
        index = field.index;
      }
      if (id <= 0) continue;
      const bool mayBeSelf = hasOwnId && id == card.id;
      if (Find(*field.target, id, mayBeSelf ? std::optional(key) : std::nullopt).kind !=
          Match::Found) {
        return false;
      }
    }
    return true;
  }

  void CheckFields(Key key, const PackedFields& fields) {
    const ListState& state = lists_[key.list];
    const auto text = [&fields](size_t index) {
      return index < fields.size() ? fields[index] : std::string_view();
    };
    removed_.Open(KeyCode(key), fields.size());
    const bool hasOwnId = state.ownIds == nullptr;
    const std::vector<Reference>& references = state.references->references;
    for (size_t index = 0; index < references.size(); ++index) {
      const Reference& reference = references[index];
      if (reference.condition && !Holds(*reference.condition, fields.size(), text)) continue;
      if ((reference.meanings & kIdOnly) != 0) continue;
      // Each reference resolves its kinds once.
      std::vector<const Target*>& targets = targetsOf_.at(key.list);
      if (targets.empty()) targets.resize(references.size());
      if (targets[index] == nullptr) targets[index] = &TargetOf(&reference, reference.kinds);
      const Target& target = *targets[index];
      size_t members = 0;
      size_t kept = 0;
      bool isLeftOut = false;
      // A value is named once however often it comes.
      std::unordered_set<std::string_view>& told = told_;
      if (!told.empty()) told.clear();
      // A card may name a million grids that the deck lacks. By the kind of match, then for a range
      // and for a section that bulk data without case control may lack.
      struct Fold {
        size_t named = 0;
        size_t more = 0;
      };
      constexpr size_t kRange = Match::kKinds;
      constexpr size_t kKept = kRange + 1;
      std::array<Fold, kKept + 1> folds{};
      const std::string spot =
          reference.spot.name.empty() ? "a field" : std::string(reference.spot.name);
      ForEachMember(reference.spot, fields, [&](const Member& member) {
        if (isLeftOut || removed_.IsGone(member.index)) return;
        ++members;
        std::string problem;
        size_t fold = kRange;
        if (member.isRange) {
          if (!AnyInRange(target, member)) {
            problem = "in the range " + std::to_string(member.from) + " THRU " +
                      std::to_string(member.to) + " names nothing; it must name " + target.label;
          }
        } else {
          const int id = member.from;
          if (id > 0) {
            const bool mayBeSelf = hasOwnId && id == Card(key).id;
            const Match match = Find(target, id, mayBeSelf ? std::optional(key) : std::nullopt);
            // Nearly every reference finds its card.
            if (match.kind == Match::Found) {
              ++kept;
              return;
            }
            if (match.kind == Match::Nothing && !isWhole_ && target.isSection &&
                IsMeshOrSection(state.space)) {
              ++kept;
              if (folds[kKept].named == kMembersNamed) {
                ++folds[kKept].more;
              } else if (told.insert(fields[member.index]).second) {
                Report(key,
                       spot + " \"" + std::string(fields[member.index]) +
                           "\" names nothing in this bulk data, which has no case control and "
                           "may be part of a deck; kept as it is",
                       false);
                ++folds[kKept].named;
              }
              return;
            }
            problem = Problem(match, target);
            fold = match.kind;
          }
        }
        if (problem.empty()) {
          ++kept;
          return;
        }
        const bool isMember = (reference.meanings & kMember) != 0;
        // A solver passes over the ids of a range that name nothing.
        const bool isError = !member.isRange;
        if (isMember && folds[fold].named == kMembersNamed) {
          ++folds[fold].more;
          removed_.Add(member.first, member.end, isError);
          changed_ = true;
          return;
        }
        std::string body = spot;
        if (!member.isRange) ((body += " \"") += fields[member.index]) += '"';
        ((body += ' ') += problem) += isMember ? "; the member is left out" : "; card left out";
        const bool isTold = !told.insert(fields[member.index]).second;
        if (!isMember) {
          Report(key, body, isError);
          LeaveOut(key);
          isLeftOut = true;
          return;
        }
        if (!isTold) {
          Report(key, body, isError);
          ++folds[fold].named;
        }
        removed_.Add(member.first, member.end, isError);
        changed_ = true;
      });
      if (isLeftOut) return;
      for (size_t fold = 0; fold < folds.size(); ++fold) {
        if (folds[fold].more == 0) continue;
        const std::string more = spot + ": " + std::to_string(folds[fold].more) + " more ";
        if (fold == kKept) {
          Report(key, more + "values name nothing in this bulk data; kept as they are", false);
        } else {
          Report(key, more + "members are left out for the same reason", fold != kRange);
        }
      }
      if ((reference.meanings & kMember) == 0 || kept > 0) continue;
      // Members that an earlier pass took out count as gone.
      if (members > 0 || removed_.Has(KeyCode(key))) {
        Report(key, "no member of " + std::string(reference.spot.name) + " is left; card left out",
               removed_.AnyByError(KeyCode(key)));
        LeaveOut(key);
        return;
      }
    }
  }

  // For a subcase's selection: whether its entry is left out.
  bool CheckSelection(const SelectorRow& row, std::string_view sol, const Selection& selection,
                      CheckedDeck& checked) {
    const bool forSol = !row.sol.empty() && row.sol == sol;
    const Target& target = TargetOf(&row, forSol ? row.solKinds : row.kinds);
    const Match match = Find(target, selection.id, std::nullopt);
    if (match.kind == Match::Found) return false;
    std::string text = selection.place + ": " + selection.keyword + " " +
                       std::to_string(selection.id) + ": a subcase selects it, but ";
    if (match.kind == Match::Nothing) {
      text += "the deck has no card of it";
    } else if (match.kind == Match::LeftOut) {
      text += NameAndId(match.key) + " at " + Place(match.key) + " is left out";
    } else {
      text += NameAndId(match.key) + " at " + Place(match.key) + " is not " + target.label;
      // A card that no subcase of this SOL can use has no place in the model.
      const Space& space = spaces_[lists_[match.key.list].space];
      const bool sharesSpace = std::find(target.spaces.begin(), target.spaces.end(),
                                         lists_[match.key.list].space) != target.spaces.end() &&
                               space.info != nullptr && space.info->isUnique;
      if (row.keepsEntry && sharesSpace && !IsLeftOut(match.key)) {
        text += "; that card is left out";
        LeaveOut(match.key);
      }
    }
    // A solver runs a deck with such a card, and it reads back as the same analysis.
    const std::vector<std::string_view> sols = Words(row.standInSols);
    if (!row.standIn.empty() && std::find(sols.begin(), sols.end(), sol) != sols.end()) {
      standIns_.emplace_back(row.standIn, selection.id);
      checked.findings.push_back({true, text + "; in its place the subcase takes " +
                                            WithArticle(row.standIn) +
                                            " with the defaults of all its fields"});
      return false;
    }
    const std::vector<std::string_view> keepsIn = Words(row.keepsInSols);
    if (row.keepsEntry || std::find(keepsIn.begin(), keepsIn.end(), sol) != keepsIn.end()) {
      checked.findings.push_back({true, text, std::string(row.keyword), selection.id});
      return false;
    }
    checked.findings.push_back({true, text + "; the subcase runs without it"});
    return true;
  }

  void AddStandIn(std::string_view name, int id) {
    static const SourceFile kFile{"(stand-in)", "", 0};
    static const Line kLine{kFile.text, kFile};
    const Layout* layout = FindLayout(name);
    if (layout == nullptr) throw std::logic_error("a stand-in card has no layout");
    auto card = std::make_unique<deck::Card>();
    card->Reset(kLine);
    card->Set(0, name);
    card->Set(1, std::to_string(id));
    layout->Complete(*card);
    PackCard(*card,
             bulk_.lists.try_emplace(std::string(name), CardList{layout->Group()}).first->second,
             bulk_.store);
  }

  bool IsMeshOrSection(size_t space) const {
    const std::string_view name = spaces_[space].info ? spaces_[space].info->name : "";
    return name == "elements" || name == "properties";
  }

  static uint64_t KeyCode(Key key) { return (uint64_t{key.list} << 32) | key.card; }

  void ApplyEdits() {
    for (uint32_t list = 0; list < lists_.size(); ++list) {
      // Nearly every list of a sound deck stays as it was read.
      if (!lists_[list].hasLeftOut && removed_.Empty()) continue;
      std::vector<PackedCard>& cards = lists_[list].list->cards;
      std::vector<PackedCard> kept;
      kept.reserve(cards.size());
      for (uint32_t card = 0; card < cards.size(); ++card) {
        if (lists_[list].isLeftOut[card] && !lists_[list].isUntranslated[card]) continue;
        PackedCard packed = cards[card];
        if (const auto removed = removed_.Of(KeyCode({list, card})); !removed.empty()) {
          Repack({list, card}, removed, packed);
        }
        kept.push_back(packed);
      }
      cards = std::move(kept);
    }
  }

  void Repack(Key key, std::span<const RemovedMembers::Span> removed, PackedCard& packed) {
    const PackedFields fields = FieldsOf(key);
    std::vector<bool> isGone(fields.size());
    RemovedMembers::Mark(removed, isGone);
    std::string text;
    int count = 0;
    for (size_t index = 1; index < fields.size(); ++index) {
      if (isGone[index]) continue;
      (text += fields[index]) += kFieldEnd;
      ++count;
    }
    packed.offset = bulk_.store.size();
    packed.fieldCount = count;
    packed.size = static_cast<uint32_t>(text.size());
    bulk_.store += text;
  }

  BulkData& bulk_;
  const Catalog& catalog_;
  std::vector<Space> spaces_;
  std::vector<ListState> lists_;
  std::map<std::pair<const void*, std::string_view>, Target> targets_;
  RemovedMembers removed_;
  std::vector<std::pair<std::string_view, int>> standIns_;
  // A finding on a card: it names no keyword, which only selections do.
  struct Told {
    std::string text;
    size_t order;  // of its card in the store, which holds the cards in deck order
    size_t more;   // findings on other cards of its name that differ only in their subject
    uint32_t list;
    uint32_t subject;  // the length of the place, name and id that the text starts with
    bool isError;
  };
  std::vector<Told> findings_;
  std::unordered_multimap<size_t, size_t> groups_;  // of `findings_`, by their name and body
  bool changed_ = false;
  bool isWhole_;                // a deck with case control, which names all that it needs
  std::vector<uint32_t> room_;  // for the fields of the card being checked
  std::unordered_set<std::string_view> told_;          // kept from card to card, as room_ is
  std::vector<std::vector<const Target*>> targetsOf_;  // by list, then by reference
  struct SingleField {
    size_t index;
    const Target* target;
  };
  // By list: the fields that its cards' references lie in, in order; none for a list whose
  // references are not all single fields.
  std::vector<std::optional<std::vector<SingleField>>> singleFields_;
};

}  // namespace

CheckedDeck CheckReferences(BulkData& bulk, std::string_view sol,
                            const std::vector<Selection>& selections, bool isWhole) {
  Checker checker(bulk, isWhole);
  checker.CheckIds();
  checker.MarkUntranslated();
  checker.MarkCircles();
  checker.MarkSystemsWithoutAxes();
  checker.CheckReferences();
  CheckedDeck bySelections;
  checker.CheckSelections(sol, selections, bySelections);
  CheckedDeck checked;
  checker.Finish(checked);
  checked.findings.insert(checked.findings.end(), bySelections.findings.begin(),
                          bySelections.findings.end());
  checked.leftOutSelections = std::move(bySelections.leftOutSelections);
  return checked;
}

}  // namespace deck
