/*
 * Carries the nonlinear settings of NLPARM and TSTEPNL between the deck and the analysis steps. A
 * reader checks the counts, applies the card to each step that selects it and then warns, from the
 * first of those steps, of what was not kept; the warnings compare the card with the step, so they
 * must come after Apply. Both cards share the tolerance and criteria helpers, but treat the
 * convergence tests differently: TSTEPNL stores them as flags of the step, while NLPARM leaves
 * them to be worked out from the tolerances when it is written. The writers go from the steps back
 * to cards.
 */
#include "src/bdf/analysis/nonlinear_control.h"

#include <algorithm>
#include <string>
#include <vector>

#include "src/bdf/analysis/step_cards.h"
#include "src/bdf/context/case_control_export.h"
#include "src/bdf/context/missing_cards.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using Step = const QxVmkDataAnalysisStep;

// The fields that the two cards have in the same place.
enum {
  // Positions count from the card name at 0, with eight fields to a line, so EPSU at 9 opens the
  // second line. Fields whose place differs between the cards are in the enums of the two
  // namespaces.
  ID = 1,
  CountField,
  DT,
  EPSU = 9,
  EPSP,
  EPSW,
  MAXDIV,
  MAXQN,
  MAXLS,
  FSTRESS,
  LSTOL,
  MAXBIS,
  MINITER = 24
};
constexpr std::size_t kFieldCount = 24;

// What a solver takes for blank fields.
constexpr double kUsualTolerance = 0.01;
// TSTEPNL has its own usual EPSW, far below the 0.01 of an NLPARM; it only decides whether a lost
// EPSW is worth a warning.
constexpr double kUsualTransientEpsw = 1e-6;
constexpr int kUsualMaxIterations = 25;
constexpr double kUsualLineSearch = 0.5;

// The convergence tests on displacement or temperature, load or heat flow, and work.
struct Criteria {
  // A blank CONV stands for PW. Otherwise the letters count in any order, and a word with none of
  // U, P and W gives no test at all, which is not the same as a blank.
  static Criteria Of(std::string_view conv) {
    if (conv.empty()) return {false, true, true};
    const auto has = [conv](char letter) { return conv.find(letter) != std::string_view::npos; };
    return {has('U'), has('P'), has('W')};
  }

  // The letters come in the order U, P, W. No tests give an empty text, which Of reads back as PW,
  // so the way through text and back is not neutral for an empty set.
  std::string Letters() const {
    return std::string(u ? "U" : "") + (p ? "P" : "") + (w ? "W" : "");
  }
  bool operator==(const Criteria&) const = default;

  bool u = false;
  bool p = false;
  bool w = false;
};

struct Tolerances {
  // What an NLPARM is written with: the tests whose tolerance is not the usual one.
  Criteria Unusual() const {
    // With EPSP at 0.1 and the other two at 0.01 this gives P alone; with all three at 0.01 it
    // gives no test, hence a blank CONV.
    return {!IsZero(u - kUsualTolerance), !IsZero(p - kUsualTolerance),
            !IsZero(w - kUsualTolerance)};
  }

  double u = 0.0;
  double p = 0.0;
  double w = 0.0;
};

// One EPSU serves translation and rotation, and one EPSP serves force and moment. A heat step
// takes them for temperature and heat flow and has no place for EPSW.
void SetTolerances(Step& step, const CardFields& fields) {
  if (auto* structural = StructuralOptionsOf(step)) {
    structural->SetTranslationTolerance(fields.Real(EPSU));
    structural->SetRotateTolerance(fields.Real(EPSU));
    structural->SetForceTolerance(fields.Real(EPSP));
    structural->SetMomentTolerance(fields.Real(EPSP));
    structural->SetEnergyTolerance(fields.Real(EPSW));
  } else if (auto* thermal = ThermalOptionsOf(step)) {
    thermal->SetTempTolerance(fields.Real(EPSU));
    thermal->SetHeatFlowTolerance(fields.Real(EPSP));
  }
}

// Translation and force stand for their pairs here, so a rotation or moment tolerance that differs
// in the model does not reach the card. A heat step reports the usual 0.01 for work, which keeps W
// out of the tests that Unusual finds.
Tolerances TolerancesOf(Step& step) {
  if (const auto* structural = StructuralOptionsOf(step)) {
    return {structural->GetTranslationTolerance(), structural->GetForceTolerance(),
            structural->GetEnergyTolerance()};
  }
  const auto* thermal = ThermalOptionsOf(step);
  if (!thermal) return {};
  return {thermal->GetTempTolerance(), thermal->GetHeatFlowTolerance(), kUsualTolerance};
}

// Only the translation, force and work flags are switched; those for rotation and moment are not
// touched. For a heat step the W of the criteria is dropped.
void EnableCriteria(Step& step, Criteria criteria) {
  if (auto* structural = StructuralOptionsOf(step)) {
    structural->SetTranslationToleranceEnable(criteria.u);
    structural->SetForceToleranceEnable(criteria.p);
    structural->SetEnergyToleranceEnable(criteria.w);
  } else if (auto* thermal = ThermalOptionsOf(step)) {
    thermal->SetTempToleranceEnable(criteria.u);
    thermal->SetHeatFlowToleranceEnable(criteria.p);
  }
}

Criteria EnabledCriteriaOf(Step& step) {
  if (const auto* structural = StructuralOptionsOf(step)) {
    return {structural->GetTranslationToleranceEnable(), structural->GetForceToleranceEnable(),
            structural->GetEnergyToleranceEnable()};
  }
  const auto* thermal = ThermalOptionsOf(step);
  if (!thermal) return {};
  // The third member is not given and stays false, so a heat step never reports a work test.
  return {thermal->GetTempToleranceEnable(), thermal->GetHeatFlowToleranceEnable()};
}

// Does nothing for a structural step, which keeps its EPSW. The usual value is passed in because
// it differs between the two cards.
void WarnOfWorkTolerance(Step& step, const CardFields& fields, double usual) {
  if (ThermalOptionsOf(step)) {
    WarnOfUnkeptFields(fields, {{EPSW, "in heat transfer the work tolerance EPSW", usual}});
  }
}

namespace nlparm {

enum { NINC = CountField, KMETHOD = 4, KSTEP, MAXITER, CONV, INTOUT, MAXR = 21, RTOLB = 23 };

void Apply(Step& step, const CardFields& fields) {
  QxVmkDataAbstractStepParam& param = *StepParamOf(step);
  param.SetNonlinearEnable(true);
  if (param.GetType() == StepType::Static) {
    param.SetName("Nonlinear Static");
  } else if (param.GetType() == StepType::SteadyHeat) {
    param.SetName("Nonlinear Steady Heat Transfer");
  } else {
    // This only warns: the step has already been made nonlinear, and the settings below are still
    // applied to it.
    Warn(Message::NlparmOnOtherStep);
  }
  if (QxVmkDataTimeStepIncrement* increment = IncrementOf(step)) {
    // The load is run over a time of 1, so NINC = 4 gives increments of 0.25. An NINC of 0 leaves
    // the increment as it was and avoids dividing by it.
    increment->SetEndTime(1.0);
    if (fields.Int(NINC) != 0) SetFixedIncrement(*increment, 1.0 / fields.Int(NINC));
  }
  SetTolerances(step, fields);
  if (QxVmkDataNonlinearOptions* iteration = IterationOptionsOf(step)) {
    iteration->SetMaxEquilIteration(fields.Int(MAXITER));
    iteration->SetLinearSearchTolerance(fields.Real(LSTOL));
  }
}

void WarnOfLosses(Step& step, const CardFields& fields) {
  // The right side is what the written card will read back as, so the tolerances must already be
  // in the step. With all of them at 0.01, CONV = PW passes silently, since the blank that is
  // written means PW, while CONV = U brings the warning.
  if (Criteria::Of(fields.Text(CONV)) != Criteria::Of(TolerancesOf(step).Unusual().Letters())) {
    Warn("CONV is not kept; the convergence tests will be those whose tolerance is not 0.01");
  }
  // Write counts increments for static steps only. A heat step gets a blank NINC, which a solver
  // takes as ten, so a given 10 loses nothing.
  if (StepTypeOf(step) == StepType::SteadyHeat) {
    WarnOfUnkeptFields(fields, {{NINC, "in heat transfer the number of increments NINC", 10}});
  }
  if (!fields.IsBlank(KMETHOD) && fields.Text(KMETHOD) != "AUTO") Warn("KMETHOD is left out");
  // The model has no place for it, so the card is written with the solver's own choice, NO.
  if (!fields.IsBlank(INTOUT) && fields.Text(INTOUT) != "NO") {
    Warn("INTOUT " + std::string(fields.Text(INTOUT)) +
         " is left out; results are output only at the end of each load");
  }
  // The number beside a field is its usual value. That of MAXQN is not fixed but follows the
  // MAXITER of the same card.
  WarnOfUnkeptFields(fields, {{DT, "the creep time DT"},
                              {KSTEP, "KSTEP", 5},
                              {MAXDIV, "MAXDIV", 3},
                              {MAXQN, "MAXQN", fields.Real(MAXITER)},
                              {MAXLS, "MAXLS", 4},
                              {FSTRESS, "FSTRESS", 0.2},
                              {MAXBIS, "MAXBIS", 5},
                              {MAXR, "MAXR", 20},
                              {RTOLB, "RTOLB", 20},
                              {MINITER, "MINITER"}});
  fields.WarnOfFieldsBehind(MINITER + 1);
}

void Write(Step& step, int id) {
  int increments = 0;
  bool inOneGo = true;
  if (const auto* increment = StepTypeOf(step) == StepType::Static ? IncrementOf(step) : nullptr) {
    // An increment that reaches the end time, within the tolerance, is one increment: 1.0 of 1.0
    // gives NINC = 1, while 0.25 of 1.0 is left to CountIncrements. Where that finds no count, the
    // field is blank.
    inOneGo = increment->GetInitIncrement() >= increment->GetEndTime() - kZeroTolerance;
    // A blank would be ten increments to a solver.
    increments =
        inOneGo
            ? 1
            : CountIncrements(increment->GetEndTime(), increment->GetInitIncrement()).value_or(0);
  }
  const QxVmkDataNonlinearOptions* iteration = IterationOptionsOf(step);
  const int maxIterations = iteration ? iteration->GetMaxEquilIteration() : 0;
  const double lineSearch = iteration ? iteration->GetLinearSearchTolerance() : 0.0;
  const Tolerances tolerances = TolerancesOf(step);

  CardWriter card("NLPARM");
  // The blanks keep the later fields in place: three here pass over DT, KMETHOD and KSTEP to
  // MAXITER, one after CONV is INTOUT, and four after EPSW lead to LSTOL.
  card.Int(id).IntOrBlank(increments).Blank(3);
  // A MAXITER of 25, and below an LSTOL of 0.5, may stay blank, as a solver takes these values for
  // blank fields.
  maxIterations == kUsualMaxIterations ? card.Blank() : card.Int(maxIterations);
  card.Text(tolerances.Unusual().Letters()).Blank();
  card.Real(tolerances.u).Real(tolerances.p).Real(tolerances.w).Blank(4);
  lineSearch == kUsualLineSearch ? card.Blank() : card.Real(lineSearch);
  card.End();
}

}  // namespace nlparm

namespace tstepnl {

// The output interval NO in field 4 moves METHOD, KSTEP, MAXITER and CONV one place behind where
// an NLPARM has KMETHOD and its other fields, so these positions cannot be shared.
enum {
  NDT = CountField,
  NO = 4,
  METHOD,
  KSTEP,
  MAXITER,
  CONV,
  ADJUST = 18,
  MSTEP,
  RB,
  MAXR,
  UTOL,
  RTOLB
};

void Apply(Step& step, const CardFields& fields) {
  if (auto* structural = StepParamAs<QxVmkDataDirectTransientStepParam>(step)) {
    structural->SetName("Nonlinear DirectTransient");
    structural->SetNonlinearFlag(true);
  } else if (auto* thermal = StepParamAs<QxVmkDataTransientHeatTransferStepParam>(step)) {
    thermal->SetName("Nonlinear Transient HeatTransfer");
    thermal->SetNonlinearEnable(true);
  } else {
    // Unlike NLPARM, this card leaves a step of another type entirely unchanged.
    return Warn(Message::WrongStepType);
  }
  if (QxVmkDataTimeStepIncrement* increment = IncrementOf(step)) {
    SetFixedIncrement(*increment, fields.Real(DT));
    // The end is counted from the start time of the step: from 2.0, NDT = 100 with DT = 0.01 ends
    // at 3.0.
    increment->SetEndTime(increment->GetStartTime() + fields.Int(NDT) * fields.Real(DT));
  }
  SetTolerances(step, fields);
  // A step without tests would be written with a blank CONV, which reads back as the default one,
  // so a CONV that names no test is taken as that.
  const Criteria given = Criteria::Of(fields.Text(CONV));
  // CONV = X, for example, has no known letter and so enables P and W, just as a blank does.
  EnableCriteria(step, given.Letters().empty() ? Criteria::Of("") : given);

  if (!IterationOptionsOf(step)) return;
  QxVmkDataNonlinearOptions& iteration = *IterationOptionsOf(step);
  const bool reformsAtIntervals = fields.Text(METHOD) == "ITER";
  iteration.SetMaxEquilIteration(fields.Int(MAXITER));
  iteration.SetLinearSearchToleranceEnable(true);
  // Every METHOD but ITER, blank and ADAPT included, becomes full Newton. KSTEP is the reform
  // interval of ITER alone, so it is not taken otherwise.
  iteration.SetNonlinearMethod(reformsAtIntervals ? NonlinearMethod::ModifiedNewton
                                                  : NonlinearMethod::FullNewton);
  if (reformsAtIntervals) iteration.SetReformEveryNIteration(fields.Int(KSTEP));
}

void WarnOfLosses(Step& step, const CardFields& fields) {
  // The card is written with the tests that the step enables, and a heat step has no work test.
  const Criteria kept = EnabledCriteriaOf(step);
  // Here the enabled flags are compared, not the tolerances as for NLPARM. A heat step that is
  // given PW keeps only P, which brings the warning.
  if (Criteria::Of(fields.Text(CONV)) != kept) {
    const std::string letters = kept.Letters();
    Warn("CONV is not kept; the convergence tests will be " + (letters.empty() ? "none" : letters));
  }
  const std::string_view method = fields.Text(METHOD);
  // The model knows full and modified Newton iterations, but no time step that adapts.
  if (method.empty() || method == "ADAPT") {
    Warn("METHOD ADAPT, the default, becomes FNT: the time step no longer adapts");
  } else if (method != "ITER" && method != "FNT") {
    Warn("its METHOD becomes FNT");
  }
  WarnOfUnkeptFields(fields, {{NO, "the output interval NO", 1},
                              {MAXDIV, "MAXDIV", 2},
                              {MAXQN, "MAXQN", 10},
                              {MAXLS, "MAXLS", 2},
                              {FSTRESS, "FSTRESS", 0.2},
                              {MAXBIS, "MAXBIS", 5},
                              {ADJUST, "ADJUST", 5},
                              {MSTEP, "MSTEP"},
                              {RB, "RB", 0.6},
                              {MAXR, "MAXR", 32},
                              {UTOL, "UTOL", 0.1},
                              {RTOLB, "RTOLB", 20},
                              {MINITER, "MINITER"}});
  fields.WarnOfFieldsBehind(MINITER + 1);
}

void Write(Step& step, int id) {
  const QxVmkDataTimeStepIncrement* increment = IncrementOf(step);
  const QxVmkDataNonlinearOptions* iteration = IterationOptionsOf(step);
  const Tolerances tolerances = TolerancesOf(step);
  if (increment) WarnOfStartTime("TSTEPNL", id, *increment);

  CardWriter card("TSTEPNL", TimeStepBannerCount);
  card.Int(id).IntOrBlank(increment ? CountTimeSteps(*increment).value_or(0) : 0);
  card.RealOrBlank(increment ? std::max(increment->GetInitIncrement(), 0.0) : 0.0).Blank();
  // FNT is spelled out because a blank METHOD means ADAPT. Only a step without iteration options,
  // or with a method that is neither of the two, leaves it blank. KSTEP goes with ITER alone.
  if (iteration && iteration->GetNonlinearMethod() == NonlinearMethod::ModifiedNewton) {
    card.Text("ITER").Int(iteration->GetReformEveryNIteration());
  } else {
    const bool isFull = iteration && iteration->GetNonlinearMethod() == NonlinearMethod::FullNewton;
    card.Text(isFull ? "FNT" : "").Blank();
  }
  card.Int(iteration ? iteration->GetMaxEquilIteration() : 0)
      .Text(EnabledCriteriaOf(step).Letters());
  card.Real(tolerances.u).Real(tolerances.p).Real(tolerances.w).Blank(4).End();
}

}  // namespace tstepnl

// What an NLPARM gives with blank fields.
std::optional<std::string> TakeDefaultNlparm(const QxVmkDataObjectSet& model, int id) {
  // The defaults are put together as the text of a card, so that they pass through the same Apply
  // as a card of the deck. Only the fields that Apply reads are filled in; NINC = 10 gives
  // increments of 0.1.
  std::vector<std::string> blank(kFieldCount);
  blank[0] = "NLPARM";
  blank[ID] = std::to_string(id);
  blank[nlparm::NINC] = "10";
  blank[nlparm::MAXITER] = std::to_string(kUsualMaxIterations);
  blank[EPSU] = blank[EPSP] = blank[EPSW] = "0.01";
  blank[LSTOL] = "0.5";
  const std::optional<SelectingSteps> steps = FindSelectingSteps(model, CaseKeyword::Nlparm, id);
  // Without a step that takes the defaults there is nothing to report as a replacement.
  if (!steps || steps->empty()) return std::nullopt;
  for (Step* step : *steps) nlparm::Apply(*step, CardFields(blank));
  return "the subcase takes an NLPARM with the defaults of all its fields";
}

}  // namespace

bool ReadCardNLPARM(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  // The count is checked before the card reaches a step. The lambda is for a refused card, whose
  // steps then get the default NLPARM.
  CheckPositiveCount(*fields, CountField, "NINC",
                     [&] { return TakeDefaultNlparm(*model, fields->Int(ID)); });
  const auto steps = FindSelectingSteps(*model, CaseKeyword::Nlparm, fields->Int(ID));
  if (!steps) return false;
  for (Step* step : *steps) nlparm::Apply(*step, *fields);
  Warn(Message::NonlinearFieldsUnused);
  // A card that no step selects still counts as read. The losses are told for the first step
  // alone, so that a card shared by many steps does not repeat them.
  if (steps->empty() || !IterationOptionsOf(*steps->front())) return true;
  nlparm::WarnOfLosses(*steps->front(), *fields);
  WarnOfWorkTolerance(*steps->front(), *fields, kUsualTolerance);
  return true;
}

bool ReadCardTSTEPNL(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  const TakeInstead instead = [&] {
    return WhatRunsInstead(*model, CaseKeyword::Tstep, fields->Int(ID));
  };
  CheckPositiveCount(*fields, CountField, "NDT", instead);
  CheckTimeStep(*fields, DT, instead);
  // TSTEPNL has no case control word of its own here: steps select it by TSTEP, as the writer
  // below also expects.
  const auto steps = FindSelectingSteps(*model, CaseKeyword::Tstep, fields->Int(ID));
  if (!steps) return false;
  for (Step* step : *steps) tstepnl::Apply(*step, *fields);
  Warn(Message::NonlinearFieldsUnused);
  if (steps->empty() || !IterationOptionsOf(*steps->front())) return true;
  tstepnl::WarnOfLosses(*steps->front(), *fields);
  // EPSW matters only where the work test is asked for, which a blank CONV does too, since it
  // means PW.
  if (Criteria::Of(fields->Text(tstepnl::CONV)).w) {
    WarnOfWorkTolerance(*steps->front(), *fields, kUsualTransientEpsw);
  }
  return true;
}

void WriteCardNLPARM(const QxVmkDataObjectSet& model) {
  for (const auto& [place, step] : AllSteps(model)) {
    const StepType type = StepTypeOf(*step);
    if (type != StepType::Static && type != StepType::SteadyHeat) {
      const MessageSubject subject("subcase", place.subcaseId);
      // The steps are gone through one by one, not by their selections, so that those of other
      // types can be reported by subcase. An id of 0 means that no NLPARM is selected, and none is
      // written.
      Warn(Message::NlparmOnOtherStep);
    } else if (const int id = WrittenSelectionOf(place, CaseKeyword::Nlparm); id != 0) {
      nlparm::Write(*step, id);
    }
  }
}

void WriteCardTSTEPNL(const QxVmkDataObjectSet& model) {
  for (const auto& [step, id] : WrittenSelections(model, CaseKeyword::Tstep)) {
    // Linear steps that are selected by TSTEP are passed over, as they take no TSTEPNL.
    if (IsNonlinear(step)) tstepnl::Write(step, id);
  }
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
