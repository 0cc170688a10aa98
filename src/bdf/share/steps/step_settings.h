// The settings of an analysis step, whichever class of step parameter holds them.
#pragma once

#include <optional>

#include "host/data/function.h"
#include "src/bdf/share/steps/steps.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

template <class Param>
Param* StepParamAs(const QxVmkDataAnalysisStep& step) {
  return dynamic_cast<Param*>(step.GetStepParam());
}

// Each is null for a step that has none.
QxVmkDataFrequencyStepParam* FrequencyParamOf(const QxVmkDataAnalysisStep& step);
QxVmkDataFreqSweepRange* SweepRangeOf(const QxVmkDataAnalysisStep& step);
QxVmkDataTimeStepIncrement* IncrementOf(const QxVmkDataAnalysisStep& step);
QxVmkDataNonlinearStructuralOptions* StructuralOptionsOf(const QxVmkDataAnalysisStep& step);
QxVmkDataNonlinearThermOptions* ThermalOptionsOf(const QxVmkDataAnalysisStep& step);
QxVmkDataNonlinearOptions* IterationOptionsOf(const QxVmkDataAnalysisStep& step);
QxVmkDataStructuralDynamicParam* DynamicsOf(const QxVmkDataAnalysisStep& step);
QxVmkDataAnalysisDamping* DampingOf(const QxVmkDataAnalysisStep& step);

bool IsNonlinear(const QxVmkDataAnalysisStep& step);

// How many whole increments fit into the span, allowing for rounding error; none when that is less
// than one, or more than a field holds.
std::optional<int> CountIncrements(double span, double increment);
std::optional<int> CountTimeSteps(const QxVmkDataTimeStepIncrement& increment);

enum class FreqCardKind { Freq = 0, Freq1 = 1, Freq2 = 2, Freq3 = 3, Freq4 = 4, None = 6 };

FreqCardKind GetFreqCardKind(const QxVmkDataFreqSweepRange* range);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
