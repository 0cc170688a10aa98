#include "host/structural/analysis.h"

#include "host/data/coordinate_system.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

QxVmkDataObjectSet NewModel() {
  QxVmkDataObjectSet model;
  model.Add(0, QxVmkDataCoordinateSystemMatrix::New("eMatrix"));
  model.Add(0, QxVmkDataModelAttribute::New("default"));
  return model;
}

QX_DEFINE_OBJECT(QxVmkDataSubCase)
QX_DEFINE_OBJECT(QxVmkDataAnalysisStep)
QX_DEFINE_OBJECT(QxVmkDataInitialCondition)
QX_DEFINE_OBJECT(QxVmkDataLinearStaticSolverParam)
QX_DEFINE_OBJECT(QxVmkDataEigenSolverParam)
QX_DEFINE_OBJECT(QxVmkDataModelAttribute)

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
