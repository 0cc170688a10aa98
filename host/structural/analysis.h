// Subcases, their analysis steps, and the constants of the whole model.
#pragma once

#include "host/structural/loads.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// There is no enumerator for 0, so a field of this type needs an explicit default. Default is a
// choice of its own, not what a new solver parameter holds.
enum class EigenSolverType { Default = 1, BlockLanczos = 3, InversePower = 4, Lanczos = 5 };

// The list of steps has no public setter; steps go in through the handle that GetAnalysisStepGroup
// returns.
class QxVmkDataSubCase : public QxVmkDataObject {
  QX_OBJECT(QxVmkDataSubCase, QxVmkDataObject)
  QX_CATEGORY(category::kSubcase)
  QX_HANDLE(QxVmkGroupPointer, AnalysisStep)
};

// Set ids are 0 for none.
class QxVmkDataAnalysisStep : public QxVmkDataObject {
  // The links are typed as the base class and null at first, so a reader checks for null and casts
  // to the class it expects.
  QX_OBJECT(QxVmkDataAnalysisStep, QxVmkDataObject)
  QX_CATEGORY(category::kAnalysisStep)
  QX_VALUE(int, SpcSet)
  QX_VALUE(int, MpcSet)
  QX_VALUE(int, LoadSet)
  QX_VALUE(double, AmbientTemp)
  QX_WRITE_ONLY(bool, LinearPerturbationEnable)
  QX_LINK(QxVmkDataObject, StepParam)
  QX_LINK(QxVmkDataObject, InitialCondition)
  QX_LINK(QxVmkDataObject, LinearSolverParam)
  QX_LINK(QxVmkDataObject, EigenSolverParam)
};

// Here -1 is the initial load set id, not the 0 that means none in a step. The id and the linked
// set are independent: setting one leaves the other as it was.
class QxVmkDataInitialCondition : public QxVmkDataObject {
  QX_OBJECT(QxVmkDataInitialCondition, QxVmkDataObject)
  QX_VALUE(double, Temperature)
  QX_VALUE(int, InitLoadSetId, -1)
  QX_LINK(QxVmkDataLoadSet, InitialLoadSet)
};

// Has no settings, so its presence in a step's link is what it tells.
class QxVmkDataLinearStaticSolverParam : public QxVmkDataObject {
  QX_OBJECT(QxVmkDataLinearStaticSolverParam, QxVmkDataObject)
};

// Starts as BlockLanczos.
class QxVmkDataEigenSolverParam : public QxVmkDataObject {
  QX_OBJECT(QxVmkDataEigenSolverParam, QxVmkDataObject)
  QX_VALUE(EigenSolverType, Type, EigenSolverType::BlockLanczos)
};

class QxVmkDataModelAttribute : public QxVmkDataObject {
  QX_OBJECT(QxVmkDataModelAttribute, QxVmkDataObject)
  QX_CATEGORY(category::kModelAttribute)
  QX_VALUE(double, StefanBoltzmannConst, 5.67e-8)
  QX_VALUE(double, AbsZeroTemp, -273.15)
};

// A model as the host starts one: the basic coordinate system 0 and one model attribute.
QxVmkDataObjectSet NewModel();

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
