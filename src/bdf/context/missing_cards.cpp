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

bool FileDeckFinding(const DeckFinding& finding) {
  if (!finding.keyword.empty()) return false;
  if (finding.isError) {
    ReportError(finding.text);
  } else {
    Warn(finding.text);
  }
  return true;
}

CardlessSelections CardlessSelectionsOf(const std::vector<DeckFinding>& findings) {
  CardlessSelections cardless;
  for (const DeckFinding& finding : findings) {
    const auto keyword = SubPartContext().keywordIds.find(finding.keyword);
    if (keyword != SubPartContext().keywordIds.end()) {
      cardless.push_back({keyword->second, finding.id, finding.text});
    }
  }
  return cardless;
}

std::optional<std::string> WhatRunsInstead(const QxVmkDataObjectSet& model, CaseKeyword keyword,
                                           int id) {
  if (keyword != Method && keyword != Tstep) return std::nullopt;
  // Statics inherit a METHOD above the subcases too, and have no roots to stand in.
  for (const StepRef place : SubPartContext().FindSubcasesByKeyword(keyword, id)) {
    const QxVmkDataAnalysisStep* step = FindStep(model, place);
    if (!step) continue;
    const std::optional<std::string> instead =
        keyword == Method ? RootsOf(*step) : TimeStepsOf(*step);
    if (instead)
      return keyword == Method ? "the step extracts " + *instead : *instead + " are written";
  }
  return std::nullopt;
}

void ReportWhatRunsInstead(const QxVmkDataObjectSet& model, const CardlessSelections& selections) {
  VmkTranslatorGlobal::GetMessageContext() = {};
  for (const auto& [keyword, id, text] : selections) {
    // A solver stops on such a deck; the one written runs by settings that it never named.
    if (const std::optional<std::string> instead = WhatRunsInstead(model, keyword, id)) {
      ReportError(text + "; in its place " + *instead);
    } else if (keyword == Method || keyword == Tstep) {
      // A step that takes no such card, as a static one, runs as it would with it.
      Warn(text);
    } else {
      ReportError(text);
    }
  }
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
