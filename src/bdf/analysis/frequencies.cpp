#include "src/bdf/analysis/frequencies.h"

#include <algorithm>

#include "src/bdf/analysis/step_cards.h"
#include "src/bdf/context/case_control_export.h"
#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/share/lookup/functions.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using Range = QxVmkDataFreqSweepRange;

struct Sweep {
  double start;
  double end;
  int count;
  SweepScale scale = SweepScale::Linear;
  bool betweenModes = false;
  double bias = 1.0;
};

template <class Set>
void SetRanges(const SelectingSteps& steps, Set set) {
  bool replaces = false;
  for (const QxVmkDataAnalysisStep* step : steps) {
    if (Range* range = SweepRangeOf(*step)) {
      replaces |= range->GetFreqSweepRangeType() != SweepRangeType::None;
      set(*range);
    } else {
      Warn(Message::WrongStepType);
    }
  }
  if (replaces) Warn("a step holds one frequency card; this one replaces the others of its set");
}

template <class Set>
bool SetSelectingRanges(const QxVmkDataObjectSet& model, int sid, Set set) {
  const auto steps = FindSelectingSteps(model, CaseKeyword::Frequency, sid);
  if (steps) SetRanges(*steps, set);
  return steps.has_value();
}

// What a FREQ4 gives with blank fields: three frequencies about each mode from 0 to 1e20, spread
// by 10 percent.
constexpr double kFreq4Highest = 1e20;
constexpr double kFreq4Spread = 0.1;
constexpr int kFreq4PerMode = 3;

// Nothing for a card that no step selects.
std::optional<std::string> TakeDefaultFreq4(const QxVmkDataObjectSet& model, int sid) {
  const auto steps = FindSelectingSteps(model, CaseKeyword::Frequency, sid);
  if (!steps || steps->empty()) return std::nullopt;
  SetRanges(*steps, [](Range& range) {
    range.SetFreqSweepRangeType(SweepRangeType::AroundModes);
    range.SetFreqLowBound(0.0);
    range.SetFreqMaxBound(kFreq4Highest);
    range.SetNumFreqPerModal(kFreq4PerMode);
    range.SetFreqBandSpread(kFreq4Spread);
  });
  return "the subcase takes a FREQ4 with the defaults of all its fields";
}

// The frequencies are the fields from `first` on, which are put in the model one by one, as there
// may be millions. A card that no step takes makes no function, which nothing would name, since a
// deck may give a million of them.
bool ApplyFreqList(QxVmkDataObjectSet& model, const CardFields& fields, std::size_t first,
                   int sid) {
  const auto steps = FindSelectingSteps(model, CaseKeyword::Frequency, sid);
  if (!steps) return false;
  if (std::ranges::none_of(*steps, [](const auto* step) { return SweepRangeOf(*step); })) {
    SetRanges(*steps, [](Range&) {});  // which says of each step that it does not use the card
    return true;
  }
  const int id = SubPartContext().NextId(IdKind::Function);
  QxVmkDataFunction& function =
      CreateTableFunction(model, id, {.xTypes = {FunctionXType::FrequencyList}},
                          fields.Size() - std::min(first, fields.Size()));
  std::vector<double> frequency(1);
  for (std::size_t i = first; i < fields.Size(); ++i) {
    frequency[0] = fields.Real(i);
    AppendTablePoint(function, frequency, 0.0);
  }
  function.SetName("");  // it is no table of the deck
  SetRanges(*steps, [id](Range& range) {
    range.SetFreqSweepRangeType(SweepRangeType::List);
    range.SetFunctionId(id);
  });
  return true;
}

bool ApplySweep(const QxVmkDataObjectSet& model, int sid, const Sweep& sweep) {
  return SetSelectingRanges(model, sid, [&sweep](Range& range) {
    range.SetFreqSweepRangeType(SweepRangeType::StartToEnd);
    range.SetFreqStart(sweep.start);
    range.SetFreqEnd(sweep.end);
    range.SetFreqNum(sweep.count);
    range.SetBaseModal(sweep.betweenModes);
    range.SetFreqSweepScale(sweep.scale);
    range.SetBias(sweep.bias);
  });
}

// The subcase that loses such a card takes the default frequencies in its place, as the written
// deck reads back.
const Sweep& Checked(const Sweep& sweep, const TakeInstead& takeInstead) {
  const bool isStartPositive = sweep.start > kZeroTolerance;
  if (isStartPositive && sweep.count > 0) return sweep;
  if (const std::optional<std::string> instead = takeInstead()) Warn("in its place " + *instead);
  ThrowError(isStartPositive ? Message::FrequencyCountNotPositive : Message::FrequencyNotPositive);
}

// A range counts its frequencies, ends included, where FREQ1 and FREQ2 count the increments
// between them.
int IncrementsOf(const Range& range) { return range.GetFreqNum() - 1; }

void WriteCardFREQ(const QxVmkDataObjectSet& model, const Range& range, int sid) {
  CardWriter card("FREQ", DynamicBannerCount);
  card.Int(sid);
  const auto points = FindFunctionById(model, range.GetFunctionId())->GetXDataDictGroup();
  for (const int key : points.GetKeys()) {
    const std::vector<double> x = ValuesAt(points, key);
    card.Real(x.empty() ? 0.0 : x.front());
  }
  card.End();
}

void WriteCardFREQ1(const Range& range, int sid) {
  const double start = range.GetFreqStart();
  const int increments = IncrementsOf(range);
  const double increment = increments > 0 ? (range.GetFreqEnd() - start) / increments : 0.0;
  // FREQ1 cannot give a single frequency, as DF must not be 0.
  if (increment == 0.0) return CardWriter("FREQ", DynamicBannerCount).Int(sid).Real(start).End();
  CardWriter("FREQ1", DynamicBannerCount)
      .Int(sid)
      .Real(start)
      .Real(increment)
      .Int(increments)
      .End();
}

void WriteCardFREQ2(const Range& range, int sid) {
  const int increments = IncrementsOf(range);
  // FREQ2 has at least one increment, so a range of one frequency is that frequency alone.
  if (increments < 1) {
    return CardWriter("FREQ", DynamicBannerCount).Int(sid).Real(range.GetFreqStart()).End();
  }
  CardWriter card("FREQ2", DynamicBannerCount);
  card.Int(sid).Real(range.GetFreqStart()).Real(range.GetFreqEnd()).Int(increments).End();
}

void WriteCardFREQ3(const Range& range, int sid) {
  CardWriter card("FREQ3", DynamicBannerCount);
  card.Int(sid).Real(range.GetFreqStart()).Real(range.GetFreqEnd());
  card.Text(range.GetFreqSweepScale() == SweepScale::Linear ? "LINEAR" : "LOG");
  card.Int(range.GetFreqNum()).Real(range.GetBias()).End();
}

void WriteCardFREQ4(const Range& range, int sid) {
  CardWriter card("FREQ4", DynamicBannerCount);
  card.Int(sid).Real(range.GetFreqLowBound()).Real(range.GetFreqMaxBound());
  card.Real(range.GetFreqBandSpread()).Int(range.GetNumFreqPerModal()).End();
}

}  // namespace

bool ReadCardFREQ(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { SID = 1, F1 };
  const auto fields = OpenCard(card, F1);
  return fields && ApplyFreqList(*model, *fields, F1, fields->Int(SID));
}

bool ReadCardFREQ1(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { SID = 1, F1, DF, NDF, kFieldCount };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  CheckPositiveCount(*fields, NDF, "NDF",
                     [&] { return TakeDefaultFreq4(*model, fields->Int(SID)); });
  // A blank NDF is one increment.
  const int increments = std::max(fields->Int(NDF), 1);
  const double end = fields->Real(F1) + increments * fields->Real(DF);
  return ApplySweep(*model, fields->Int(SID), {fields->Real(F1), end, increments + 1});
}

bool ReadCardFREQ2(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { SID = 1, F1, F2, NF, kFieldCount };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  const TakeInstead instead = [&] { return TakeDefaultFreq4(*model, fields->Int(SID)); };
  CheckCount(*fields, NF, "NF", instead);
  Sweep sweep = Checked(
      {fields->Real(F1), fields->Real(F2), fields->Int(NF), SweepScale::Logarithmic}, instead);
  ++sweep.count;  // NF counts the increments
  return ApplySweep(*model, fields->Int(SID), sweep);
}

bool ReadCardFREQ3(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { SID = 1, F1, F2, TYPE, NEF, CLUSTER, kFieldCount };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  const TakeInstead instead = [&] { return TakeDefaultFreq4(*model, fields->Int(SID)); };
  CheckCount(*fields, NEF, "NEF", instead);
  fields->WarnOfUnknownWord(TYPE, "TYPE", {"LINEAR", "LOG"}, "LOG");
  const Sweep sweep = {
      .start = fields->Real(F1),
      .end = fields->Real(F2),
      .count = fields->Int(NEF),
      .scale = fields->Text(TYPE) == "LINEAR" ? SweepScale::Linear : SweepScale::Logarithmic,
      .betweenModes = true,
      .bias = fields->Real(CLUSTER)};
  return ApplySweep(*model, fields->Int(SID), Checked(sweep, instead));
}

bool ReadCardFREQ4(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { SID = 1, F1, F2, FSPD, NFM, kFieldCount };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  CheckPositiveCount(*fields, NFM, "NFM",
                     [&] { return TakeDefaultFreq4(*model, fields->Int(SID)); });
  return SetSelectingRanges(*model, fields->Int(SID), [&fields](Range& range) {
    range.SetFreqSweepRangeType(SweepRangeType::AroundModes);
    range.SetFreqLowBound(fields->Real(F1));
    range.SetFreqMaxBound(fields->Real(F2));
    range.SetNumFreqPerModal(fields->Int(NFM));
    range.SetFreqBandSpread(fields->Real(FSPD));
  });
}

// The model has no frequencies as fractions of the modes. A subcase without frequencies would read
// back as a static one, so it takes the default frequencies, as for a card that is refused.
bool ReadCardFREQ5(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  const MessageSubject subject(card->GetType(), card->GetId());
  Warn(Message::Freq5NotTranslated);
  const bool isSelected =
      !SubPartContext().FindSubcasesByKeyword(CaseKeyword::Frequency, card->GetId()).empty();
  const std::optional<std::string> instead =
      isSelected ? TakeDefaultFreq4(*model, card->GetId()) : std::nullopt;
  if (instead) Warn("in its place " + *instead);
  return true;
}

void WriteFreqCards(const QxVmkDataObjectSet& model) {
  for (const auto& [step, sid] : WrittenSelections(model, CaseKeyword::Frequency)) {
    const Range* range = SweepRangeOf(step);
    const FreqCardKind kind = GetFreqCardKind(range);
    if (kind == FreqCardKind::Freq) WriteCardFREQ(model, *range, sid);
    if (kind == FreqCardKind::Freq1) WriteCardFREQ1(*range, sid);
    if (kind == FreqCardKind::Freq2) WriteCardFREQ2(*range, sid);
    if (kind == FreqCardKind::Freq3) WriteCardFREQ3(*range, sid);
    if (kind == FreqCardKind::Freq4) WriteCardFREQ4(*range, sid);
  }
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
