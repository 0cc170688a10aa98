#include "src/bdf/context/missing_cards.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/python/card_fields.h"
#include "src/bdf/share/steps/step_settings.h"
#include "src/bdf/share/steps/steps.h"
#include "src/bdf/share/text/messages.h"
#include "src/bdf/writer/real_text.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using enum CaseKeyword;
using Keywords = std::vector<CaseKeyword>;
using Selection = std::pair<CaseKeyword, int>;

// The keywords that can select a card, by its name or else by its group.
const std::map<std::string, Keywords> kSelectedBy = {
    {"spcs", {Spc}},
    {"spcadds", {Spc}},
    {"mpcs", {Mpc}},
    {"mpcadds", {Mpc}},
    {"loads", {Load}},
    {"load_combinations", {Load}},
    {"dloads", {Dload}},
    {"dload_entries", {Dload}},
    {"methods", {Method}},
    {"frequencies", {Frequency}},
    {"nlparms", {Nlparm}},
    {"tsteps", {Tstep}},
    {"tstepnls", {Tstep}},
    {"tables_sdamping", {Sdamping}},
    {"TEMP", {TemperatureLoad, TemperatureInitial, Ic}},
    {"TEMPD", {TemperatureLoad, TemperatureInitial, Ic}},
    {"TEMPP1", {TemperatureLoad, TemperatureInitial}},
    {"TEMPRB", {TemperatureLoad, TemperatureInitial}},
    {"TEMPBC", {Spc, Load}},
    {"TIC", {Ic}},
};

// Where a card names sets: in the field `first` and, with a stride, in all that follow.
struct Listing {
  Keywords kinds;  // the first gives the set its name
  std::size_t first;
  std::size_t stride = 0;
};
const std::map<std::string, Listing> kListings = {
    {"SPCADD", {{Spc}, 2, 1}},
    {"MPCADD", {{Mpc}, 2, 1}},
    {"LOAD", {{Load}, 4, 2}},
    {"DLOAD", {{Dload}, 4, 2}},
    {"TLOAD1", {{Load, TemperatureLoad}, 2}},
    {"RLOAD1", {{Load, TemperatureLoad}, 2}},
    {"RLOAD2", {{Load, TemperatureLoad}, 2}},
};

std::vector<int> IdsIn(const QxNastranTransObj& card, std::size_t first, std::size_t stride) {
  const CardFields fields(RawFieldsOf(*card.GetObject()));
  std::vector<int> ids = {fields.Int(first)};
  for (std::size_t i = first + stride; stride > 0 && i < fields.Size(); i += stride) {
    ids.push_back(fields.Int(i));
  }
  return ids;
}

std::set<Selection> SetsWithCards(const CardTable& bulk) {
  std::set<Selection> held;
  for (const auto& [group, lists] : bulk) {
    for (const auto& [name, cards] : lists) {
      const auto row = kSelectedBy.find(kSelectedBy.contains(name) ? name : group);
      if (row == kSelectedBy.end()) continue;
      for (const QxNastranTransObj& card : cards) {
        for (const int id : name == "TEMPD" ? IdsIn(card, 1, 2) : std::vector{card.GetId()}) {
          for (const CaseKeyword keyword : row->second) held.insert({keyword, id});
        }
      }
    }
  }
  return held;
}

const std::string kSelectedWithoutCard = "a subcase selects it, but the deck has no card of it";

// The roots that an eigenvalue step extracts by its own settings; none for another step.
std::optional<std::string> RootsOf(const QxVmkDataAnalysisStep& step) {
  int count = 0;
  if (const QxVmkDataFrequencyStepParam* modes = FrequencyParamOf(step)) {
    if (modes->GetInterestRangeModes() != ModeRange::Count) return "the roots of its own range";
    count = modes->GetNumModes();
  } else if (const auto* buckling = StepParamAs<QxVmkDataLinearBucklingStepParam>(step)) {
    count = buckling->GetNumModes();
  } else {
    return std::nullopt;
  }
  return count == 1 ? "the lowest root" : "the lowest " + std::to_string(count) + " roots";
}

// The time steps that a transient step is written with by its own settings.
std::optional<std::string> TimeStepsOf(const QxVmkDataAnalysisStep& step) {
  const StepType type = StepTypeOf(step);
  if (type != StepType::DirectTransient && type != StepType::LinearModalTransient &&
      type != StepType::TransientHeat) {
    return std::nullopt;
  }
  const QxVmkDataTimeStepIncrement* increment = IncrementOf(step);
  const std::optional<int> count = increment ? CountTimeSteps(*increment) : std::nullopt;
  if (!count) return std::nullopt;
  return std::to_string(*count) + " time steps of " + RealText(increment->GetInitIncrement(), 7);
}

}  // namespace

CardlessSelections WarnOfMissingCards(const CardTable& bulk) {
  const QxVmkNastranSubPartContext& context = SubPartContext();
  std::set<Selection> settled = SetsWithCards(bulk);
  const auto isMissing = [&](const Keywords& kinds, int id) {
    const auto isSettled = [&](CaseKeyword kind) { return settled.contains({kind, id}); };
    if (id == 0 || std::ranges::any_of(kinds, isSettled)) return false;
    settled.emplace(kinds.front(), id);
    return true;
  };
  const auto require = [&](const Keywords& kinds, int id, const std::string& namedBy) {
    if (!isMissing(kinds, id)) return;
    WarnAbout(context.keywordNames.at(kinds.front()), id,
              namedBy + " it, but the deck has no card of it");
  };

  CardlessSelections cardless;
  for (const auto& [key, record] : context.subcases) {
    for (const CaseKeyword keyword : {Spc, Mpc, Load, Dload, TemperatureLoad, TemperatureInitial,
                                      Ic, Frequency, Nlparm, Sdamping}) {
      require({keyword}, record[keyword], "a subcase selects");
    }
    for (const CaseKeyword keyword : {Method, Tstep}) {
      if (isMissing({keyword}, record[keyword])) cardless.emplace_back(keyword, record[keyword]);
    }
  }
  for (const auto& [group, lists] : bulk) {
    for (const auto& [name, cards] : lists) {
      const auto listing = kListings.find(name);
      if (listing == kListings.end()) continue;
      const auto& [kinds, first, stride] = listing->second;
      for (const QxNastranTransObj& card : cards) {
        for (const int id : IdsIn(card, first, stride)) require(kinds, id, name + " names");
      }
    }
  }
  return cardless;
}

void ReportWhatRunsInstead(const QxVmkDataObjectSet& model, const CardlessSelections& selections) {
  for (const auto& [keyword, id] : selections) {
    const MessageSubject subject(SubPartContext().keywordNames.at(keyword), id);
    // Statics inherit a METHOD above the subcases too, and have no roots to stand in.
    std::optional<std::string> instead;
    for (const StepRef place : SubPartContext().FindSubcasesByKeyword(keyword, id)) {
      const QxVmkDataAnalysisStep* step = FindStep(model, place);
      if (step && !instead) instead = keyword == Method ? RootsOf(*step) : TimeStepsOf(*step);
    }
    if (keyword == Method && instead) {
      // A solver stops on such a deck; the one written asks for roots that it never named.
      ReportError(kSelectedWithoutCard + "; in its place the step extracts " + *instead);
    } else if (instead) {
      Warn(kSelectedWithoutCard + "; in its place " + *instead + " are written");
    } else {
      Warn(kSelectedWithoutCard);
    }
  }
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
