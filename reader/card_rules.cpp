#include "reader/card_rules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "reader/layout.h"
#include "reader/numbers.h"
#include "reader/text.h"

namespace deck {
namespace {

// Moves `count` fields from `first` on so that they end before `end`.
void MoveBehind(Card& card, size_t first, size_t count, size_t end) {
  card.PadTo(end);
  const auto start = card.fields.begin();
  std::rotate(start + first, start + first + count, start + end);
}

bool IsAmong(std::string_view word, std::string_view words) {
  while (!words.empty()) {
    if (TakeWord(words) == word) return true;
  }
  return false;
}

bool IsZeroOrBlank(const Card& card, size_t index) {
  return card.IsBlank(index) || (ParseNumber(card.Text(index)) && card.Value(index) == 0);
}

void CompleteTable(Card& card, FieldKind secondKind) {
  size_t end = kSecondLine;
  while (end < card.Size() && card.Text(end) != "ENDT") ++end;
  const std::vector<Field> behind(card.fields.begin() + std::min(end + 1, card.Size()),
                                  card.fields.end());
  card.fields.resize(end);
  card.TrimTo(kSecondLine);

  // A last value without a partner shows that the blanks are gaps rather than zeros.
  if ((card.Size() - kSecondLine) % 2 != 0 && card.Text(card.Size() - 1) != "SKIP") {
    const auto values = std::count_if(card.fields.begin() + kSecondLine, card.fields.end(),
                                      [](const Field& field) { return !field.IsBlank(); });
    if (values % 2 == 0) {
      card.RemoveBlanksFrom(kSecondLine);
    } else if ((end - kSecondLine) % 2 != 0) {
      card.Fail(card.Size() - 1, "is half of a pair");
    }
  }

  size_t kept = kSecondLine;
  for (size_t x = kSecondLine; x < card.Size(); x += 2) {
    if (card.AreBlank(x, 2) || card.Text(x) == "SKIP" || card.Text(x + 1) == "SKIP") continue;
    card.SetIfBlank(x, "0");
    card.SetIfBlank(x + 1, "0");
    card.Convert(x, FieldKind::Real);
    card.Convert(x + 1, secondKind);
    card.fields[kept++] = card.fields[x];
    card.fields[kept++] = card.fields[x + 1];
  }
  card.fields.resize(kept);
  card.Set(kept, "ENDT");
  card.fields.insert(card.fields.end(), behind.begin(), behind.end());
}

// The importers of rigid elements know no ranges.
void SpellOutRanges(Card& card, size_t first) {
  constexpr int64_t kMostGrids = 1'000'000;
  const auto isThru = [&card](const Field& field) { return card.TextOf(field) == "THRU"; };
  if (std::none_of(card.fields.begin(), card.fields.end(), isThru)) return;

  std::vector<Field> fields(card.fields.begin(), card.fields.begin() + first);
  for (size_t index = first; index < card.Size(); ++index) {
    Field field = card.fields[index];
    if (!isThru(field)) {
      fields.push_back(field);
      continue;
    }
    const bool hasStep = card.Text(index + 2) == "BY";
    const int64_t from = LeadingInteger(card.Text(index - 1));
    const int64_t to = LeadingInteger(card.Text(index + 1));
    const int64_t step = hasStep ? LeadingInteger(card.Text(index + 3)) : 1;
    if (index == first || !card.IsInteger(index - 1) || !card.IsInteger(index + 1) || to < from ||
        step < 1) {
      card.Fail(index, "is not part of a range such as 1 THRU 9 BY 2");
    }
    if (static_cast<int64_t>(fields.size()) + (to - from) / step > kMostGrids) {
      card.Fail(index, "makes a range of too many grids");
    }
    for (int64_t grid = from + step; grid <= to; grid += step) {
      card.SetText(field, std::to_string(grid));
      fields.push_back(field);
    }
    index += hasStep ? 3 : 1;
  }
  card.fields = std::move(fields);
}

// Each station is the index of its X/XB, which `count` values follow. A blank value is that of
// end A at end B, and lies on the line between the two ends elsewhere.
void FillStations(Card& card, size_t endA, const std::vector<size_t>& stations, size_t count) {
  std::optional<size_t> endB;
  for (const size_t station : stations) {
    card.Convert(station, count + 1, FieldKind::Real);
    card.SetIfBlank(station, "1.");
    if (card.Value(station) == 1) endB = station + 1;
  }
  for (size_t i = 0; i < count; ++i) {
    const size_t a = endA + i;
    const size_t b = endB && !card.IsBlank(*endB + i) ? *endB + i : a;
    const double rise = card.Value(b) - card.Value(a);
    for (const size_t station : stations) {
      const size_t index = station + 1 + i;
      if (!card.IsBlank(index)) continue;
      if (rise == 0 || card.Value(station) == 1) {
        card.Set(index, card.IsBlank(a) ? "0." : card.Text(a));
      } else {
        card.SetReal(index, card.Value(a) + card.Value(station) * rise);
      }
    }
  }
}

size_t DimensionCount(std::string_view shape) {
  constexpr std::pair<std::string_view, size_t> kShapes[] = {
      {"ROD", 1},  {"TUBE TUBE2 BAR", 2},
      {"HEXA", 3}, {"BOX CHAN CHAN1 CHAN2 CROSS H HAT I1 L T T1 T2 Z", 4},
      {"HAT1", 5}, {"BOX1 I", 6},
      {"DBOX", 10}};
  for (const auto& [shapes, count] : kShapes) {
    if (IsAmong(shape, shapes)) return count;
  }
  return 0;
}

}  // namespace

void TablePoints(Card& card) { CompleteTable(card, FieldKind::Real); }

void TableOfTables(Card& card) { CompleteTable(card, FieldKind::Integer); }

void PoissonFromModuli(Card& card) {
  enum { E = 2, G, NU };
  if (card.IsBlank(NU) && card.Value(E) != 0 && card.Value(G) != 0) {
    card.SetReal(NU, card.Value(E) / (2 * card.Value(G)) - 1);
  }
}

void ParameterValue(Card& card) {
  enum { N = 1, V1, V2 };
  if (IsAmong(card.Text(N), "ALPHA1 ALPHA2 G SIGMA TABS W3 W4 WTMASS")) {
    if (card.IsBlank(V1) && card.Text(N) == "WTMASS") card.Fail(V1, "is blank, but needs a value");
    card.Convert(V1, 2, FieldKind::Real);
  } else if (card.Text(N) == "COUPMASS") {
    if (card.Text(V1) == "YES") card.Set(V1, "1");
    if (card.Text(V1) == "NO") card.Set(V1, "-1");
    card.Convert(V1, FieldKind::Either);
  }
}

void NormAtSeven(Card& card) {
  MoveBehind(card, 7, 2, 12);
  card.TrimTo(10);
}

// Three times a count that an int holds may not fit one; such an NDP stays blank, and the card
// alone is refused.
void RootsFromEstimate(Card& card) {
  enum { NEP = 5, NDP };
  const int64_t roots = int64_t{3} * LeadingInteger(card.Text(NEP));
  if (card.IsBlank(NDP) && card.Value(NEP) > 0 && roots <= std::numeric_limits<int>::max()) {
    card.Set(NDP, std::to_string(roots));
    card.Convert(NDP, FieldKind::Integer);
  }
}

void DropAbsentMidsideGrids(Card& card, size_t corners) {
  const auto midside = card.fields.begin() + 3 + corners;
  const auto isAbsent = [&card](const Field& grid) {
    return grid.IsBlank() || card.TextOf(grid) == "0";
  };
  if (std::all_of(midside, card.fields.end(), isAbsent)) card.fields.resize(3 + corners);
}

void ThicknessesAtEight(Card& card) {
  MoveBehind(card, 8, 2, 14);
  card.TrimTo(12);
}

void Orientation(Card& card) {
  enum { X1 = 5, X2, X3 };
  // "1, 0, 0" is a vector written without points, while "57, 0, 0" and "1, 0., 0." name a grid.
  const bool isUnitVector = card.Text(X1) == "1" && (card.IsInteger(X2) || card.IsInteger(X3));
  // A grid below zero stays one, for its check to refuse it.
  if (card.IsInteger(X1) && card.Value(X1) != 0 && IsZeroOrBlank(card, X2) &&
      IsZeroOrBlank(card, X3) && !isUnitVector) {
    card.fields[X2].MakeBlank();
    card.fields[X3].MakeBlank();
  } else {
    card.Convert(X1, 3, FieldKind::Real);
  }
}

void WeldPatches(Card& card) {
  enum { TYPE = 4, SPTYP = 7, kPatches = 8, kSize = 28 };
  MoveBehind(card, SPTYP, 1, kSize);
  const std::string_view type = card.Text(TYPE);
  const size_t ids = type == "GRIDID" ? 16 : type == "ALIGN" ? 0 : 8;
  card.Convert(kPatches, ids, FieldKind::Integer);
  card.Convert(kPatches + ids, 3, FieldKind::Real);
}

void DependentGrids(Card& card) {
  constexpr size_t kFirst = 4;
  card.RemoveBlanksFrom(kFirst);
  SpellOutRanges(card, kFirst);
  size_t alpha = kFirst;
  for (; alpha < card.Size() && !card.IsReal(alpha); ++alpha) {
    card.Convert(alpha, FieldKind::Id);
  }
  if (card.IsInteger(alpha + 1) && card.Value(alpha + 1) != 0) {
    card.Fail(alpha, "is not an integer");
  }
  card.Convert(alpha, 2, FieldKind::Real);
  card.EndAt(alpha + 2);
  card.fields.resize(alpha + 1);
  card.SetIfBlank(alpha, "0.");
  card.RemoveBlanksFrom(kFirst);
}

void WeightedGrids(Card& card) {
  constexpr size_t kFirst = 5;
  const bool hasWeight = !card.IsBlank(kFirst);
  card.RemoveBlanksFrom(kFirst);
  if (!hasWeight && card.IsInteger(kFirst)) card.Fail(kFirst, "has no weight before it");
  card.Convert(kFirst, FieldKind::Real);
  SpellOutRanges(card, kFirst);
  FieldKind kind = FieldKind::Either;
  for (size_t index = kFirst; index < card.Size(); ++index) {
    if (card.Text(index) == "UM") {
      kind = FieldKind::Integer;
    } else if (card.Text(index) == "ALPHA" || card.Text(index) == "TREF") {
      kind = FieldKind::Real;
    } else {
      card.Convert(index, kind);
    }
  }
  // A weight is followed by its components and at least one grid; a solver refuses a real there.
  for (size_t index = kFirst; index < card.Size(); ++index) {
    const std::string_view text = card.Text(index);
    if (text == "UM" || text == "ALPHA" || text == "TREF") break;
    if (card.IsInteger(index)) continue;
    for (size_t after = index + 1; after <= index + 2; ++after) {
      if (after >= card.Size() || !card.IsInteger(after)) {
        card.Fail(index, after == index + 1 ? "is a weight without components after it"
                                            : "is a weight without a grid after its components");
      }
    }
  }
}

void SolidTube(Card& card) {
  enum { OD = 3, T };
  if (card.IsBlank(T)) card.SetReal(T, card.Value(OD) / 2);
}

void BeamStations(Card& card) {
  constexpr size_t kEndA = 3;
  constexpr size_t kValues = 6;
  constexpr size_t kEndFields = 16;
  // Builds the card anew, since inserting lines into one with very many stations would be slow.
  // The fields are taken rather than copied, as a card may have millions.
  const std::vector<Field> all = std::exchange(card.fields, {});
  // Room for every line in full, at once: grown line by line, the new card would take twice its
  // room while it is copied. Only a station that lacks its line of points needs more.
  card.fields.reserve(kSecondLine + (all.back().Line() + 1) * kFieldsPerLine);
  card.fields.assign(all.begin(), all.begin() + kSecondLine);
  const std::span<const Field> given = std::span(all).subspan(kSecondLine);
  size_t next = 0;
  const auto atStation = [&] {
    return next < given.size() && !given[next].IsBlank() &&
           IsLetter(card.TextOf(given[next]).front());
  };
  const auto addLine = [&](bool isGiven) {
    const size_t start = card.Size();
    for (size_t i = 0; isGiven && i < kFieldsPerLine && next < given.size(); ++i) {
      card.fields.push_back(given[next++]);
    }
    card.PadTo(start + kFieldsPerLine);
    return start;
  };

  card.Convert(addLine(!atStation()), kFieldsPerLine, FieldKind::Real);
  std::vector<size_t> stations;
  // A station may leave SO blank; it is told from the K1 line by the lines still to come.
  while (atStation() || (given.size() > next + kEndFields && given[next].IsBlank())) {
    const size_t so = addLine(true);
    if (card.AreBlank(so, kFieldsPerLine)) {
      card.fields.resize(so);
      continue;
    }
    card.SetIfBlank(so, "YES");
    if (!IsAmong(card.Text(so), "YES YESA NO")) card.Fail(so, "is not YES, YESA or NO");
    stations.push_back(so + 1);
    if (card.Text(so) == "YES") {
      card.Convert(addLine(!atStation()), kFieldsPerLine, FieldKind::Real);
    }
  }
  const size_t k1 = card.Size();
  // Of what follows the end fields, which the card refuses, only the first field given counts.
  const auto rest = given.begin() + next;
  auto end = rest + std::min(given.size() - next, kEndFields);
  end = std::find_if(end, given.end(), [](const Field& field) { return !field.IsBlank(); });
  card.fields.insert(card.fields.end(), rest, end == given.end() ? end : end + 1);
  card.EndAt(k1 + kEndFields);
  card.Convert(k1, kEndFields, FieldKind::Real);
  FillStations(card, kEndA, stations, kValues);
}

// Walks the lines as BeamStations does, but decides nothing that fields still to come could change.
size_t BeyondBeamEnd(const Card& card) {
  constexpr size_t kEndFields = 16;
  constexpr size_t kUndecided = std::string_view::npos;
  const size_t size = card.Size();
  if (size <= kSecondLine + kFieldsPerLine) return kUndecided;
  // A line that opens with a station has none of end A's stress values before it.
  size_t line = kSecondLine + (card.IsWord(kSecondLine) ? 0 : kFieldsPerLine);
  for (;; line += kFieldsPerLine) {
    if (line + kEndFields >= size) return kUndecided;
    const std::string_view so = card.Text(line);
    if (!so.empty() && !IsLetter(so.front())) break;  // K1
    if (card.AreBlank(line, kFieldsPerLine)) continue;
    if (!so.empty() && !IsAmong(so, "YES YESA NO")) return kUndecided;
    // The stress values of a station at YES, unless another station follows at once.
    if ((so.empty() || so == "YES") && !card.IsWord(line + kFieldsPerLine)) line += kFieldsPerLine;
  }
  for (size_t index = line + kEndFields; index < size; ++index) {
    if (!card.IsBlank(index)) return index;
  }
  return kUndecided;
}

void ShapeStations(Card& card) {
  enum { TYPE = 4 };
  const size_t count = DimensionCount(card.Text(TYPE)) + 1;
  if (count == 1) return;
  size_t so = kSecondLine + count;
  card.PadTo(so);
  card.Convert(kSecondLine, count, FieldKind::Real);
  if (card.Name() == "PBARL") {
    while (card.Size() > so && IsZeroOrBlank(card, card.Size() - 1)) card.fields.pop_back();
    return card.EndAt(so);
  }
  std::vector<size_t> stations;
  for (; so < card.Size(); so += count + 2) {
    card.PadTo(so + count + 2);
    card.SetIfBlank(so, "YES");
    if (!IsAmong(card.Text(so), "YES YESA NO")) card.Fail(so, "is not YES or NO");
    stations.push_back(so + 1);
  }
  FillStations(card, kSecondLine, stations, count);
}

void GroupsOfThree(Card& card) {
  card.Erase(8, 1);
  card.Erase(4, 1);
}

void BushLines(Card& card) {
  constexpr std::array<std::string_view, 5> kKeywords = {"K", "B", "GE", "RCV", "M"};
  constexpr size_t kValues = 6;
  enum { GE1 = 19, SA = 27 };
  const auto lineStart = [](size_t line) { return 1 + line * kFieldsPerLine; };

  std::vector<Field> fields(lineStart(kKeywords.size()), card.fields.front().BlankAt(2));
  std::copy_n(card.fields.begin(), 2, fields.begin());
  // Room for every line that is not one of the five, at once: grown line by line, a card of a
  // million of them would take twice their room while it is copied.
  fields.reserve(fields.size() + card.Size());
  for (size_t keyword = 2; keyword <= card.Size(); keyword += kFieldsPerLine) {
    if (keyword > 2) card.Convert(keyword - 1, FieldKind::Blank);
    if (card.AreBlank(keyword, kValues + 1)) continue;
    card.PadTo(keyword + kValues + 1);
    if (!card.IsWord(keyword)) card.Fail(keyword, "should be K, B, GE, RCV or M");
    const auto* const known = std::find(kKeywords.begin(), kKeywords.end(), card.Text(keyword));
    size_t target = lineStart(known - kKeywords.begin()) + 1;
    if (known == kKeywords.end()) {
      target = fields.size() + 1;
      fields.resize(fields.size() + kFieldsPerLine, fields[kSecondLine]);
    } else {
      if (!fields[target].IsBlank()) card.Fail(keyword, "is given twice");
      card.Convert(keyword + 1, kValues, FieldKind::Real);
    }
    std::copy_n(card.fields.begin() + keyword, kValues + 1, fields.begin() + target);
  }
  card.fields = std::move(fields);

  for (size_t line = 0; line < kKeywords.size(); ++line) {
    card.Set(lineStart(line) + 1, kKeywords[line]);
  }
  if (card.AreBlank(GE1 + 1, kValues - 1)) {
    for (size_t i = 1; i < kValues; ++i) card.Set(GE1 + i, card.Text(GE1));
  }
  for (size_t i = 0; i < 4; ++i) card.SetIfBlank(SA + i, "1.");
}

size_t BeforeBushKeyword(const Card& card) {
  for (size_t index = kSecondLine; index < card.Size(); index += kFieldsPerLine) {
    if (!card.IsBlank(index)) return index;
  }
  return std::string_view::npos;
}

void GapStiffnesses(Card& card) {
  enum { KA = 4, KB, KT, MU1 };
  if (card.IsBlank(KB)) card.SetReal(KB, 1e-14 * card.Value(KA));
  if (card.IsBlank(KT)) card.SetReal(KT, card.Value(MU1) * card.Value(KA));
}

void ConstraintTerms(Card& card) {
  const auto termStart = [](size_t term) { return 2 + term / 2 * kFieldsPerLine + term % 2 * 3; };
  for (size_t gap = kFieldsPerLine; gap < card.Size(); gap += kFieldsPerLine) {
    card.Convert(gap, 2, FieldKind::Blank);
  }
  size_t kept = 0;
  for (size_t term = 0; termStart(term) < card.Size(); ++term) {
    const size_t g = termStart(term);
    if (card.AreBlank(g, 3)) continue;
    if (card.IsBlank(g)) card.Fail(g, "is blank, but G is needed");
    card.SetIfBlank(g + 1, "0");
    card.SetIfBlank(g + 2, "0.");
    card.Convert(g, FieldKind::Id);
    card.Convert(g + 1, FieldKind::Integer);
    card.Convert(g + 2, FieldKind::Real);
    for (size_t i = 0; i < 3; ++i) card.fields[termStart(kept) + i] = card.fields[g + i];
    ++kept;
  }
  card.fields.resize(kept == 0 ? 2 : termStart(kept - 1) + 3);
}

void BoundaryTemperatures(Card& card) {
  static const Layout kRange({"TEMPBC", "", "id SID word TYPE real T=0. list ids G"});
  static const Layout kPairs({"TEMPBC", "", "id SID word TYPE groups max 3 real T=0. id G!"});
  (card.Text(5) == "THRU" ? kRange : kPairs).Complete(card);
}

}  // namespace deck
