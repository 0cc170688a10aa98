#include "src/bdf/analysis/time_steps.h"

#include "src/bdf/analysis/step_cards.h"
#include "src/bdf/context/case_control_export.h"
#include "src/bdf/context/missing_cards.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

bool ReadCardTSTEP(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { SID = 1, N, DT, NO };
  const auto fields = OpenCard(card, NO);
  if (!fields) return false;
  CheckCount(*fields, N, "N",
             [&] { return WhatRunsInstead(*model, CaseKeyword::Tstep, fields->Int(SID)); });
  Warn(Message::TstepOutputUnused);
  Warn(Message::TstepIntervalsUnused);
  const auto steps = FindSelectingSteps(*model, CaseKeyword::Tstep, fields->Int(SID));
  if (!steps) return false;
  WarnOfUnkeptFields(*fields, {{NO, "the output interval NO", 1}});
  if (fields->AnyGiven(NO + 1, fields->Size())) {
    Warn("only its first interval of time steps is kept");
  }

  for (const QxVmkDataAnalysisStep* step : *steps) {
    const StepType type = StepTypeOf(*step);
    if (type != StepType::DirectTransient && type != StepType::TransientHeat) {
      Warn(Message::WrongStepType);
    }
    if (type == StepType::Static) Warn("selected by a static subcase, for which it is not written");
    // Its increments are those of the NLPARM.
    if (type == StepType::Static && IsNonlinear(*step)) continue;
    QxVmkDataTimeStepIncrement* increment = IncrementOf(*step);
    if (!increment || type == StepType::SteadyHeat) {
      ReportError(Message::StepWithoutIncrement);
      continue;
    }
    increment->SetStartTime(0.0);
    increment->SetEndTime(fields->Int(N) * fields->Real(DT));
    SetFixedIncrement(*increment, fields->Real(DT));
  }
  return true;
}

void WriteCardTSTEP(const QxVmkDataObjectSet& model) {
  for (const auto& [step, sid] : WrittenSelections(model, CaseKeyword::Tstep)) {
    if (IsNonlinear(step)) continue;
    const QxVmkDataTimeStepIncrement& increment = *IncrementOf(step);
    WarnOfStartTime("TSTEP", sid, increment);
    CardWriter card("TSTEP", TimeStepBannerCount);
    card.Int(sid).Int(CountTimeSteps(increment).value()).Real(increment.GetInitIncrement()).End();
  }
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
