// The settings that step parameters are made of: damping, increments, iteration, frequencies.
#pragma once

#include "host/data/object.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// No enumerator is 0, so a field of this type needs a named starting value;
// QxVmkDataStructuralDynamicParam gives Lumped.
enum class MassType { Lumped = 1, Coupled = 3 };
// The numbers 1 and 3 are not used, so convert to and from plain integers with care.
enum class ModalDampingType { None = 0, Critical = 2, Structural = 4, QualityFactor = 5 };
enum class NonlinearMethod { FullNewton = 0, ModifiedNewton = 1 };
// There are three states, and Off is 1. Testing for nonzero would take Off for On, so compare with
// On.
enum class NonlinearGeometry { Unset = 0, Off = 1, On = 2 };
// Unset is distinct from Count; the frequency step names Count as its starting value and so does
// not begin as Unset.
enum class ModeRange { Unset = 0, Count = 1, CountInRange = 2, AllInRange = 3 };
enum class SweepRangeType { None = 0, StartToEnd = 1, AroundModes = 2, List = 3 };
// As with MassType there is no 0, which is why the sweep range below names Linear as its starting
// value.
enum class SweepScale { Linear = 1, Logarithmic = 2 };

// Modal, structural and Rayleigh damping each have a flag beside their values. The flags are
// separate fields, so several kinds can be on at once, and a value says nothing about whether its
// kind is on.
class QxVmkDataAnalysisDamping : public QxVmkDataObject {
  QX_OBJECT(QxVmkDataAnalysisDamping, QxVmkDataObject)
  QX_VALUE(bool, ModalDampingEnable)
  QX_VALUE(ModalDampingType, ModalDampingType)
  QX_VALUE(int, Function)
  QX_VALUE(bool, SructuralDampingEnable)
  QX_VALUE(double, GlobalDamping)
  QX_VALUE(double, FrequenceForGlobalDamping)
  QX_VALUE(double, FrequenceForElementDamping)
  QX_VALUE(bool, ReyleighDampingEnable)
  QX_VALUE(double, Alpha)
  QX_VALUE(double, Beta)
};

// AnalysisDamping is a part of this object, so a step reaches its damping through here and not
// directly.
class QxVmkDataStructuralDynamicParam : public QxVmkDataObject {
  QX_OBJECT(QxVmkDataStructuralDynamicParam, QxVmkDataObject)
  QX_VALUE(MassType, MassType, MassType::Lumped)
  QX_VALUE(double, WeightToMass, 1.0)
  QX_PART(QxVmkDataAnalysisDamping, AnalysisDamping)
};

// The smallest, largest and first increment all start at 0.1, which leaves no room for adaptive
// stepping until the bounds are moved apart. Counted from time 0, ten such increments reach the
// starting EndTime of 1.0. The two bounds are declared write-only, so code cannot rely on reading
// them back.
class QxVmkDataTimeStepIncrement : public QxVmkDataObject {
  QX_OBJECT(QxVmkDataTimeStepIncrement, QxVmkDataObject)
  QX_VALUE(double, StartTime)
  QX_VALUE(double, EndTime, 1.0)
  QX_VALUE(double, InitIncrement, 0.1)
  QX_WRITE_ONLY(double, MinIncrement, 0.1)
  QX_WRITE_ONLY(double, MaxIncrement, 0.1)
};

// With the starting values, reforming every 5 iterations fits five times into the limit of 25. The
// line search tolerance has a value of 0.5 from the start, but whether it applies is up to its
// separate flag.
class QxVmkDataNonlinearOptions : public QxVmkDataObject {
  QX_OBJECT(QxVmkDataNonlinearOptions, QxVmkDataObject)
  QX_VALUE(NonlinearMethod, NonlinearMethod)
  QX_VALUE(int, ReformEveryNIteration, 5)
  QX_VALUE(int, MaxEquilIteration, 25)
  QX_VALUE(double, LinearSearchTolerance, 0.5)
  QX_WRITE_ONLY(bool, LinearSearchToleranceEnable)
};

// The force and energy checks are declared on from the start, and the translation check is not.
// All five tolerances start at 0.01, but RotateTolerance and MomentTolerance have no flag of their
// own.
class QxVmkDataNonlinearStructuralOptions : public QxVmkDataObject {
  QX_OBJECT(QxVmkDataNonlinearStructuralOptions, QxVmkDataObject)
  QX_VALUE(double, TranslationTolerance, 0.01)
  QX_WRITE_ONLY(double, RotateTolerance, 0.01)
  QX_VALUE(double, ForceTolerance, 0.01)
  QX_WRITE_ONLY(double, MomentTolerance, 0.01)
  QX_VALUE(double, EnergyTolerance, 0.01)
  QX_VALUE(bool, TranslationToleranceEnable)
  QX_VALUE(bool, ForceToleranceEnable, true)
  QX_VALUE(bool, EnergyToleranceEnable, true)
  QX_PART(QxVmkDataNonlinearOptions, NonlinearOptions)
};

// The same pattern for heat: the heat flow check is declared on and the temperature check is not,
// though both have a tolerance of 0.01.
class QxVmkDataNonlinearThermOptions : public QxVmkDataObject {
  QX_OBJECT(QxVmkDataNonlinearThermOptions, QxVmkDataObject)
  QX_VALUE(double, TempTolerance, 0.01)
  QX_VALUE(double, HeatFlowTolerance, 0.01)
  QX_VALUE(bool, TempToleranceEnable)
  QX_VALUE(bool, HeatFlowToleranceEnable, true)
  QX_PART(QxVmkDataNonlinearOptions, NonlinearOptions)
};

class StandInFreqOptions : public QxVmkDataObject {
  QX_OBJECT(StandInFreqOptions, QxVmkDataObject)
  QX_VALUE(bool, CalculateNormalModes, true)  // normalised to unit mass
};

// The fields serve different kinds of sweep side by side, and FreqSweepRangeType says which kind
// is meant. FreqNum starts at 1 and NumFreqPerModal at 3; they are separate counts, so setting one
// leaves the other as it was.
class QxVmkDataFreqSweepRange : public QxVmkDataObject {
  QX_OBJECT(QxVmkDataFreqSweepRange, QxVmkDataObject)
  QX_VALUE(SweepRangeType, FreqSweepRangeType)
  QX_VALUE(double, FreqStart)
  QX_VALUE(double, FreqEnd)
  QX_VALUE(int, FreqNum, 1)
  QX_VALUE(bool, BaseModal)
  QX_VALUE(SweepScale, FreqSweepScale, SweepScale::Linear)
  QX_VALUE(double, Bias, 1.0)
  QX_VALUE(double, FreqLowBound)
  QX_VALUE(double, FreqMaxBound)
  QX_VALUE(int, NumFreqPerModal, 3)
  QX_VALUE(double, FreqBandSpread, 0.1)
  QX_VALUE(int, FunctionId)
};

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
