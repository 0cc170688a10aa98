/*
 * Registers the readers for eigenvalue, frequency, nonlinear, parameter and time step cards, and
 * spreads their export over successive runs. Counters carry the progress from run to run: solution
 * control is written first, the PARAM cards one run later, and the remaining analysis cards after
 * that.
 */
#include "src/bdf/analysis/analysis_sub_part.h"

#include "src/bdf/analysis/damping_tables.h"
#include "src/bdf/analysis/eigenvalues.h"
#include "src/bdf/analysis/frequencies.h"
#include "src/bdf/analysis/initial_temperatures.h"
#include "src/bdf/analysis/nonlinear_control.h"
#include "src/bdf/analysis/parameters.h"
#include "src/bdf/analysis/solution_control.h"
#include "src/bdf/analysis/step_cards.h"
#include "src/bdf/analysis/time_steps.h"
#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/share/framework/base_translator.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

QxVmkNastranAnalysisStepFemSubPart::QxVmkNastranAnalysisStepFemSubPart()
    : QxVmkNastranFemSubPart("analysis pass") {
  // The context receives the address of idCounter, so it must not use that counter once this
  // object is gone.
  SubPartContext().RegisterIdCounter(IdKind::AnalysisStep, &idCounter);
  importers = {
      {"EIGB", ReadCardEIGB},       {"EIGR", ReadCardEIGR},   {"EIGRL", ReadCardEIGRL},
      {"FREQ", ReadCardFREQ},       {"FREQ1", ReadCardFREQ1}, {"FREQ2", ReadCardFREQ2},
      {"FREQ3", ReadCardFREQ3},     {"FREQ4", ReadCardFREQ4}, {"FREQ5", ReadCardFREQ5},
      {"NLPARM", ReadCardNLPARM},   {"PARAM", ReadCardPARAM}, {"TSTEP", ReadCardTSTEP},
      {"TSTEPNL", ReadCardTSTEPNL},
  };
  // Both lambdas capture this, so a copy of the object would hold exporters that still act on the
  // original.
  exporters = {
      {Key(AnalysisPass::SolutionControl),
       [this](auto* model) { return RunSolutionControlOnce(*model); }},
      {Key(AnalysisPass::Cards), [this](auto* model) { return WriteAnalysisCards(*model); }},
  };
}

QxVmkNastranAnalysisStepFemSubPart::~QxVmkNastranAnalysisStepFemSubPart() {
  DynamicBannerCount.Reset();
  TimeStepBannerCount.Reset();
  InitialTemperatureBannerCount.Reset();
  SubPartContext().Clear();
}

// The flag is set before the write, so a failed attempt is not repeated; the count then stays 0
// and WriteAnalysisCards writes nothing.
bool QxVmkNastranAnalysisStepFemSubPart::RunSolutionControlOnce(const QxVmkDataObjectSet& model) {
  if (SolControlWrittenCount != 0) {
    ++PassesAfterSolControl;
  } else if (!std::exchange(solControlTried, true) && WriteSolutionControl(model)) {
    ++SolControlWrittenCount;
  }
  // A selection that fails has given its own reason.
  return true;
}

bool QxVmkNastranAnalysisStepFemSubPart::WriteAnalysisCards(const QxVmkDataObjectSet& model) {
  // With solution control first in each run, PassesAfterSolControl is 0, 1, 2 over three runs:
  // nothing, then PARAM, then the rest.
  if (PassesAfterSolControl == 1) {
    WriteParamCards(model);
    ++ParamCardsWrittenCount;
  } else if (ParamCardsWrittenCount == 1) {
    WriteEigenCards(model);
    WriteFreqCards(model);
    WriteCardTSTEP(model);
    WriteCardTSTEPNL(model);
    WriteDampingTables(model);
    WriteInitialTemperatureCards(model);
  }
  return true;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
