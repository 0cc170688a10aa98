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
bool SetSelectingRanges(const QxVmkDataObjectSet& model, int sid, Set set) {
  const auto steps = FindSelectingSteps(model, CaseKeyword::Frequency, sid);
  if (!steps) return false;
  bool replaces = false;
  for (const QxVmkDataAnalysisStep* step : *steps) {
    if (Range* range = SweepRangeOf(*step)) {
      replaces |= range->GetFreqSweepRangeType() != SweepRangeType::None;
      set(*range);
    } else {
      Warn(Message::WrongStepType);
    }
  }
  if (replaces) Warn("a step holds one frequency card; this one replaces the others of its set");
  return true;
}

bool ApplyFreqList(QxVmkDataObjectSet& model, std::span<const std::string_view> frequencies,
                   int sid) {
  Table table = {.xTypes = {FunctionXType::FrequencyList}};
  for (const std::string_view text : frequencies) table.points.push_back({{ParseReal(text)}, 0.0});
  const int id = SubPartContext().NextId(IdKind::Function);
  CreateTableFunction(model, id, table);
  FindFunctionById(model, id)->SetName("");  // it is no table of the deck
  return SetSelectingRanges(model, sid, [id](Range& range) {
    range.SetFreqSweepRangeType(SweepRangeType::List);
    range.SetFunctionId(id);
  });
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

const Sweep& Checked(const Sweep& sweep) {
  if (sweep.start <= kZeroTolerance) ThrowError(Message::FrequencyNotPositive);
  if (sweep.count <= 0) ThrowError(Message::FrequencyCountNotPositive);
  return sweep;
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
  return fields && ApplyFreqList(*model, fields->From(F1), fields->Int(SID));
}

bool ReadCardFREQ1(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { SID = 1, F1, DF, NDF, kFieldCount };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  CheckCount(*fields, NDF, "NDF");
  // A blank NDF is one increment.
  const int increments = std::max(fields->Int(NDF), 1);
  const double end = fields->Real(F1) + increments * fields->Real(DF);
  return ApplySweep(*model, fields->Int(SID), {fields->Real(F1), end, increments + 1});
}

bool ReadCardFREQ2(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { SID = 1, F1, F2, NF, kFieldCount };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  CheckCount(*fields, NF, "NF");
  Sweep sweep =
      Checked({fields->Real(F1), fields->Real(F2), fields->Int(NF), SweepScale::Logarithmic});
  ++sweep.count;  // NF counts the increments
  return ApplySweep(*model, fields->Int(SID), sweep);
}

bool ReadCardFREQ3(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { SID = 1, F1, F2, TYPE, NEF, CLUSTER, kFieldCount };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  CheckCount(*fields, NEF, "NEF");
  const Sweep sweep = {
      .start = fields->Real(F1),
      .end = fields->Real(F2),
      .count = fields->Int(NEF),
      .scale = fields->Text(TYPE) == "LINEAR" ? SweepScale::Linear : SweepScale::Logarithmic,
      .betweenModes = true,
      .bias = fields->Real(CLUSTER)};
  return ApplySweep(*model, fields->Int(SID), Checked(sweep));
}

bool ReadCardFREQ4(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { SID = 1, F1, F2, FSPD, NFM, kFieldCount };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  CheckCount(*fields, NFM, "NFM");
  return SetSelectingRanges(*model, fields->Int(SID), [&fields](Range& range) {
    range.SetFreqSweepRangeType(SweepRangeType::AroundModes);
    range.SetFreqLowBound(fields->Real(F1));
    range.SetFreqMaxBound(fields->Real(F2));
    range.SetNumFreqPerModal(fields->Int(NFM));
    range.SetFreqBandSpread(fields->Real(FSPD));
  });
}

bool ReadCardFREQ5(QxVmkDataObjectSet*, const QxVmkTransBaseObj* card) {
  const MessageSubject subject(card->GetType(), card->GetId());
  Warn(Message::Freq5NotTranslated);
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
