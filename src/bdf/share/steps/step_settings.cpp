/*
 * Reads settings that different step parameter classes keep under different getters, so that
 * callers need not know the class. The accessors try one class after another by dynamic cast and
 * return null when none fits; some build on others, as IterationOptionsOf does on the structural
 * and thermal ones. The rest derives values: whether a step is nonlinear, how many increments fit
 * a span, and which frequency card describes a sweep.
 */
#include "src/bdf/share/steps/step_settings.h"

#include <cmath>

#include "src/bdf/share/lookup/type_names.h"
#include "src/bdf/share/text/numbers.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

QxVmkDataFrequencyStepParam* FrequencyParamOf(const QxVmkDataAnalysisStep& step) {
  if (auto* p = StepParamAs<QxVmkDataModalHarmonicStepParam>(step)) {
    return p->GetFrequencyStepParam();
  }
  if (auto* p = StepParamAs<QxVmkDataSpectrumStepParam>(step)) return p->GetFrequencyStepParam();
  if (auto* p = StepParamAs<QxVmkDataLinearModalTransientStepParam>(step)) {
    return p->GetFrequencyStepParam();
  }
  // The classes above hold a frequency parameter inside them; a plain frequency step is one
  // itself.
  return StepParamAs<QxVmkDataFrequencyStepParam>(step);
}

QxVmkDataFreqSweepRange* SweepRangeOf(const QxVmkDataAnalysisStep& step) {
  if (auto* p = StepParamAs<QxVmkDataModalHarmonicStepParam>(step)) return p->GetFreqSweepRange();
  if (auto* p = StepParamAs<QxVmkDataDirectHarmonicStepParam>(step)) return p->GetFreqSweepRange();
  return nullptr;
}

QxVmkDataTimeStepIncrement* IncrementOf(const QxVmkDataAnalysisStep& step) {
  if (auto* p = StepParamAs<QxVmkDataStaticStepParam>(step)) return p->GetTimeStepIncrement();
  if (auto* p = StepParamAs<QxVmkDataDirectTransientStepParam>(step)) {
    return p->GetTimeStepIncrement();
  }
  if (auto* p = StepParamAs<QxVmkDataLinearModalTransientStepParam>(step)) {
    return p->GetTimeStepIncrement();
  }
  if (auto* p = StepParamAs<QxVmkDataSteadyHeatStepParam>(step)) {
    return p->GetTimeStepIncrementation();
  }
  auto* heat = StepParamAs<QxVmkDataTransientHeatTransferStepParam>(step);
  return heat ? heat->GetTimeStepIncrementation() : nullptr;
}

QxVmkDataNonlinearStructuralOptions* StructuralOptionsOf(const QxVmkDataAnalysisStep& step) {
  if (auto* p = StepParamAs<QxVmkDataStaticStepParam>(step)) {
    return p->GetNonlinearStructuralOptions();
  }
  auto* transient = StepParamAs<QxVmkDataDirectTransientStepParam>(step);
  return transient ? transient->GetNonlinearStructOptions() : nullptr;
}

QxVmkDataNonlinearThermOptions* ThermalOptionsOf(const QxVmkDataAnalysisStep& step) {
  if (auto* p = StepParamAs<QxVmkDataSteadyHeatStepParam>(step)) {
    return p->GetNonlinearThermOptions();
  }
  auto* transient = StepParamAs<QxVmkDataTransientHeatTransferStepParam>(step);
  return transient ? transient->GetNonlinaerThermOptions() : nullptr;
}

QxVmkDataNonlinearOptions* IterationOptionsOf(const QxVmkDataAnalysisStep& step) {
  // Structural options, once found, settle the answer: if they carry no iteration options the
  // result is null, and the thermal ones are not asked.
  if (const auto* structural = StructuralOptionsOf(step)) return structural->GetNonlinearOptions();
  const auto* thermal = ThermalOptionsOf(step);
  return thermal ? thermal->GetNonlinearOptions() : nullptr;
}

QxVmkDataStructuralDynamicParam* DynamicsOf(const QxVmkDataAnalysisStep& step) {
  // Direct harmonic steps are recognized by class, as the name table behind
  // GetStepStructuralDynamicParam has no row for them.
  const auto* direct = StepParamAs<QxVmkDataDirectHarmonicStepParam>(step);
  return direct ? direct->GetStructuralDynamicParam()
                : GetStepStructuralDynamicParam(step.GetStepParam());
}

QxVmkDataAnalysisDamping* DampingOf(const QxVmkDataAnalysisStep& step) {
  const auto* dynamics = GetStepStructuralDynamicParam(step.GetStepParam());
  return dynamics ? dynamics->GetAnalysisDamping() : nullptr;
}

bool IsNonlinear(const QxVmkDataAnalysisStep& step) {
  // A direct transient step has a flag of its own, and that alone decides. Other steps use the
  // general switch, and a step without parameters counts as linear.
  if (auto* p = StepParamAs<QxVmkDataDirectTransientStepParam>(step)) return p->GetNonlinearFlag();
  const QxVmkDataAbstractStepParam* param = StepParamOf(step);
  return param && param->GetNonlinearEnable();
}

std::optional<int> CountIncrements(double span, double increment) {
  constexpr double kRoundingError = 1e-9;
  if (increment <= 0.0) return std::nullopt;
  // 0.3 / 0.1 comes out just below 3 in doubles and would be floored to 2; the tiny relative
  // increase lifts it to 3, while 2.5 still gives 2.
  const double count = std::floor(span / increment * (1.0 + kRoundingError));
  // Tested while still a double, since casting a number too large for an int is undefined. A
  // negative span, an infinite count and NaN fail here as well.
  if (count >= 1.0 && count <= kLargestFieldInt) return static_cast<int>(count);
  return std::nullopt;
}

std::optional<int> CountTimeSteps(const QxVmkDataTimeStepIncrement& increment) {
  return CountIncrements(increment.GetEndTime() - increment.GetStartTime(),
                         increment.GetInitIncrement());
}

FreqCardKind GetFreqCardKind(const QxVmkDataFreqSweepRange* range) {
  using enum FreqCardKind;
  // A null range is treated as type None and lands in the default, so the other cases can
  // dereference it.
  switch (range ? range->GetFreqSweepRangeType() : SweepRangeType::None) {
    case SweepRangeType::StartToEnd:
      // Comes before the scale, which therefore has no say for a sweep based on modes.
      if (range->GetBaseModal()) return Freq3;
      return range->GetFreqSweepScale() == SweepScale::Linear ? Freq1 : Freq2;
    case SweepRangeType::AroundModes:
      return Freq4;
    case SweepRangeType::List:
      return Freq;
    default:
      return None;
  }
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
