// Step parameters: one class for each kind of analysis step.
#pragma once

#include "host/structural/step_settings.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// Zero is a real step, Static, and None comes last, so a value that was merely cleared reads as a
// static step.
enum class StepType {
  Static = 0,
  QuasiStatic = 1,
  Frequency = 2,
  ModalComplexFrequency = 3,
  DirectComplexFrequency = 4,
  LinearBuckling = 5,
  NonlinearBuckling = 6,
  ModalHarmonic = 7,
  DirectHarmonic = 8,
  Spectrum = 9,
  DirectTransient = 10,
  LinearModalTransient = 11,
  RandomResponse = 12,
  ExplicitTransient = 13,
  SteadyHeat = 14,
  TransientHeat = 15,
  CoupledHeat = 16,
  None = 17,
};

// The type name of a new step parameter sets its step type.
class QxVmkDataAbstractStepParam : public QxVmkDataObject {
  // Type is read-only and comes from the type name, so the right name has to be given when the
  // object is made: "ST step param frequency" gives Frequency, and a name that TypeOf does not
  // know gives None. Name is a separate text and has no effect on Type.
  QX_OBJECT(QxVmkDataAbstractStepParam, QxVmkDataObject)
  QX_READ_ONLY(StepType, Type, TypeOf(GetTypeName()))
  QX_WRITE_ONLY(std::string, Name)
  QX_VALUE(bool, NonlinearEnable)

  static StepType TypeOf(std::string_view typeName);
};

// NonlinearEnable comes from the base class, while NonlinearGeometry is a separate setting with an
// Unset state of its own.
class QxVmkDataStaticStepParam : public QxVmkDataAbstractStepParam {
  QX_OBJECT(QxVmkDataStaticStepParam, QxVmkDataAbstractStepParam)
  QX_READ_ONLY(NonlinearGeometry, NonlinearGeometry)
  QX_PART(QxVmkDataStructuralDynamicParam, StructuralDynamicParam)
  QX_PART(QxVmkDataTimeStepIncrement, TimeStepIncrement)
  QX_PART(QxVmkDataNonlinearStructuralOptions, NonlinearStructuralOptions)
};

// A new one asks for 1 mode, chosen by count. MinFrequency and MaxFrequency belong to the choices
// that name a range, so setting them while InterestRangeModes is still Count does not by itself
// ask for a range.
class QxVmkDataFrequencyStepParam : public QxVmkDataAbstractStepParam {
  QX_OBJECT(QxVmkDataFrequencyStepParam, QxVmkDataAbstractStepParam)
  QX_VALUE(int, NumModes, 1)
  QX_VALUE(ModeRange, InterestRangeModes, ModeRange::Count)
  QX_VALUE(double, MinFrequency)
  QX_VALUE(double, MaxFrequency)
  QX_PART(StandInFreqOptions, FreqOptions)
  QX_PART(QxVmkDataStructuralDynamicParam, StructuralDynamicParam)
};

class QxVmkDataLinearBucklingStepParam : public QxVmkDataAbstractStepParam {
  QX_OBJECT(QxVmkDataLinearBucklingStepParam, QxVmkDataAbstractStepParam)
  QX_VALUE(int, NumModes, 1)
};

// The modes come from a whole frequency step held as a part. It is made with its type name spelled
// out because Type is derived from that name; under a name that is not in the table the inner step
// would have the type None.
class QxVmkDataModalHarmonicStepParam : public QxVmkDataAbstractStepParam {
  QX_OBJECT(QxVmkDataModalHarmonicStepParam, QxVmkDataAbstractStepParam)
  QX_PART_FROM(QxVmkDataFrequencyStepParam, FrequencyStepParam,
               QxVmkDataFrequencyStepParam::New("ST step param frequency"))
  QX_PART(QxVmkDataFreqSweepRange, FreqSweepRange)
};

// There is no inner frequency step here, so mass and damping settings are a direct part. In the
// modal harmonic step they are reached through FrequencyStepParam.
class QxVmkDataDirectHarmonicStepParam : public QxVmkDataAbstractStepParam {
  QX_OBJECT(QxVmkDataDirectHarmonicStepParam, QxVmkDataAbstractStepParam)
  QX_PART(QxVmkDataFreqSweepRange, FreqSweepRange)
  QX_PART(QxVmkDataStructuralDynamicParam, StructuralDynamicParam)
};

// Like the modal harmonic step it holds a frequency step made under the frequency type name, but
// it has no sweep range.
class QxVmkDataSpectrumStepParam : public QxVmkDataAbstractStepParam {
  QX_OBJECT(QxVmkDataSpectrumStepParam, QxVmkDataAbstractStepParam)
  QX_PART_FROM(QxVmkDataFrequencyStepParam, FrequencyStepParam,
               QxVmkDataFrequencyStepParam::New("ST step param frequency"))
};

// NonlinearFlag is declared beside the inherited NonlinearEnable, and the two are separate fields.
// The options part is called NonlinearStructOptions here and NonlinearStructuralOptions in the
// static step, though the type is the same.
class QxVmkDataDirectTransientStepParam : public QxVmkDataAbstractStepParam {
  QX_OBJECT(QxVmkDataDirectTransientStepParam, QxVmkDataAbstractStepParam)
  QX_VALUE(bool, NonlinearFlag)
  QX_READ_ONLY(NonlinearGeometry, NonlinearGeometry)
  QX_PART(QxVmkDataStructuralDynamicParam, StructuralDynamicParam)
  QX_PART(QxVmkDataTimeStepIncrement, TimeStepIncrement)
  QX_PART(QxVmkDataNonlinearStructuralOptions, NonlinearStructOptions)
};

// Time increments belong to this step itself, while the number of modes and the damping are
// settings of the inner frequency step.
class QxVmkDataLinearModalTransientStepParam : public QxVmkDataAbstractStepParam {
  QX_OBJECT(QxVmkDataLinearModalTransientStepParam, QxVmkDataAbstractStepParam)
  QX_PART_FROM(QxVmkDataFrequencyStepParam, FrequencyStepParam,
               QxVmkDataFrequencyStepParam::New("ST step param frequency"))
  QX_PART(QxVmkDataTimeStepIncrement, TimeStepIncrement)
};

// The increment part is called TimeStepIncrementation in both heat steps and TimeStepIncrement in
// the structural ones, so code shared between them cannot rely on one name.
class QxVmkDataSteadyHeatStepParam : public QxVmkDataAbstractStepParam {
  QX_OBJECT(QxVmkDataSteadyHeatStepParam, QxVmkDataAbstractStepParam)
  QX_PART(QxVmkDataTimeStepIncrement, TimeStepIncrementation)
  QX_PART(QxVmkDataNonlinearThermOptions, NonlinearThermOptions)
};

// The same two parts as in the steady step, but the second is spelled NonlinaerThermOptions, and
// callers have to use that spelling.
class QxVmkDataTransientHeatTransferStepParam : public QxVmkDataAbstractStepParam {
  QX_OBJECT(QxVmkDataTransientHeatTransferStepParam, QxVmkDataAbstractStepParam)
  QX_PART(QxVmkDataTimeStepIncrement, TimeStepIncrementation)
  QX_PART(QxVmkDataNonlinearThermOptions, NonlinaerThermOptions)
};

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
