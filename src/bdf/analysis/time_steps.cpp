/*
 * Turns a TSTEP into the time increments of the steps that select it, and such increments back
 * into TSTEP cards. Reading refuses a bad N or DT by throwing before the selecting steps are
 * looked up here, then gives each fitting step a run from 0 to N times DT in fixed increments.
 * Writing goes through the recorded selections and passes over nonlinear steps.
 */
#include "src/bdf/analysis/time_steps.h"

#include <locale>
#include <sstream>
#include <string>

#include "src/bdf/analysis/step_cards.h"
#include "src/bdf/context/case_control_export.h"
#include "src/bdf/context/missing_cards.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// Each further interval of a TSTEP has a line of its own, with N and DT in its second and third
// fields.
double EndOfRun(const CardFields& fields) {
  // N stands in fields 2, 10, 18 and so on, with DT one behind. 10 steps of 0.1 followed by 20 of
  // 0.5 end at 1 + 10 = 11.
  enum { N = 2, DT, kLine = 8 };
  double end = 0.0;
  for (std::size_t n = N; n < fields.Size(); n += kLine) end += fields.Int(n) * fields.Real(n + 1);
  return end;
}

std::string TimeText(double time) {
  std::ostringstream text;
  // Keeps the decimal point a dot whatever the global locale is.
  text.imbue(std::locale::classic());
  text << time;
  return text.str();
}

}  // namespace

bool ReadCardTSTEP(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { SID = 1, N, DT, NO };
  const auto fields = OpenCard(card, NO);
  if (!fields) return false;
  const TakeInstead instead = [&] {
    return WhatRunsInstead(*model, CaseKeyword::Tstep, fields->Int(SID));
  };
  // Lets a blank N through, hence the separate test below.
  CheckPositiveCount(*fields, N, "N", instead);
  // A solver refuses such steps, and the written deck would have no TSTEP to give them.
  if (fields->Text(N).empty()) RefuseForCount("its N is blank, which is no count", instead);
  if (fields->Text(DT).empty()) RefuseForCount("its DT is blank, which is no time step", instead);
  CheckTimeStep(*fields, DT, instead);
  Warn(Message::TstepOutputUnused);
  Warn(Message::TstepIntervalsUnused);
  const auto steps = FindSelectingSteps(*model, CaseKeyword::Tstep, fields->Int(SID));
  if (!steps) return false;
  WarnOfUnkeptFields(*fields, {{NO, "the output interval NO", 1}});
  if (fields->AnyGiven(NO + 1, fields->Size())) {
    Warn("only its first interval of time steps is kept, so the run ends at " +
         TimeText(fields->Int(N) * fields->Real(DT)) + " instead of " +
         TimeText(EndOfRun(*fields)));
  }

  for (const QxVmkDataAnalysisStep* step : *steps) {
    const StepType type = StepTypeOf(*step);
    // Only a warning: a step of another type that has increments is still given them, unless a
    // test below skips it.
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
    // An N of 50 and a DT of 0.02 give an end of 1 and increments of 0.02.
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
