/*
 * Turns the type name of an analysis step into its StepType, and holds the QX_DEFINE_OBJECT lines
 * of the step parameters and of the settings they are made of. QxVmkDataAbstractStepParam uses the
 * lookup for its Type, so the name given to a new step parameter decides what step it is.
 */
#include "host/structural/step_params.h"

#include <map>

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// Ten of the step types can be reached by name. The others, such as QuasiStatic and
// RandomResponse, have no entry, so no type name yields them.
StepType QxVmkDataAbstractStepParam::TypeOf(std::string_view typeName) {
  static const std::map<std::string_view, StepType> kTypes = {
      {"ST step param static", StepType::Static},
      {"ST step param frequency", StepType::Frequency},
      {"ST step param linear buckling", StepType::LinearBuckling},
      {"ST step param modal harmonic", StepType::ModalHarmonic},
      {"ST step param direct harmonic", StepType::DirectHarmonic},
      {"ST step param spectrum", StepType::Spectrum},
      {"ST step param direct transient", StepType::DirectTransient},
      {"ST step param linear modal transient", StepType::LinearModalTransient},
      {"ST step param steady heat", StepType::SteadyHeat},
      {"ST step param transient heat transfer", StepType::TransientHeat},
  };
  const auto found = kTypes.find(typeName);
  // An unknown name gives None, which is 17 and not 0. "ST step param static" gives Static (0), so
  // a caller has to compare with None and not test for zero.
  return found == kTypes.end() ? StepType::None : found->second;
}

// The first eight lines are for the classes of step_settings.h, the rest for those of
// step_params.h.
QX_DEFINE_OBJECT(QxVmkDataAnalysisDamping)
QX_DEFINE_OBJECT(QxVmkDataStructuralDynamicParam)
QX_DEFINE_OBJECT(QxVmkDataTimeStepIncrement)
QX_DEFINE_OBJECT(QxVmkDataNonlinearOptions)
QX_DEFINE_OBJECT(QxVmkDataNonlinearStructuralOptions)
QX_DEFINE_OBJECT(QxVmkDataNonlinearThermOptions)
QX_DEFINE_OBJECT(StandInFreqOptions)
QX_DEFINE_OBJECT(QxVmkDataFreqSweepRange)
QX_DEFINE_OBJECT(QxVmkDataAbstractStepParam)
QX_DEFINE_OBJECT(QxVmkDataStaticStepParam)
QX_DEFINE_OBJECT(QxVmkDataFrequencyStepParam)
QX_DEFINE_OBJECT(QxVmkDataLinearBucklingStepParam)
QX_DEFINE_OBJECT(QxVmkDataModalHarmonicStepParam)
QX_DEFINE_OBJECT(QxVmkDataDirectHarmonicStepParam)
QX_DEFINE_OBJECT(QxVmkDataSpectrumStepParam)
QX_DEFINE_OBJECT(QxVmkDataDirectTransientStepParam)
QX_DEFINE_OBJECT(QxVmkDataLinearModalTransientStepParam)
QX_DEFINE_OBJECT(QxVmkDataSteadyHeatStepParam)
QX_DEFINE_OBJECT(QxVmkDataTransientHeatTransferStepParam)

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
