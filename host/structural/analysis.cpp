/*
 * Builds the model that a host starts with and defines New and the destructor of the analysis
 * classes. Both starting objects get id 0 explicitly, since a new object holds the unset id.
 */
#include "host/structural/analysis.h"

#include "host/data/coordinate_system.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

QxVmkDataObjectSet NewModel() {
  QxVmkDataObjectSet model;
  auto* basic = QxVmkDataCoordinateSystemMatrix::New("eMatrix");
  basic->id = 0;
  // The model owns the object from here on, so the plain pointer stays good for the setters below.
  model.Add(0, basic);
  basic->SetOriginGroup({0.0, 0.0, 0.0});
  basic->SetXAxisGroup({1.0, 0.0, 0.0});
  basic->SetYAxisGroup({0.0, 1.0, 0.0});
  basic->SetZAxisGroup({0.0, 0.0, 1.0});
  auto* attribute = QxVmkDataModelAttribute::New("default");
  attribute->id = 0;
  model.Add(0, attribute);
  return model;
}

QX_DEFINE_OBJECT(QxVmkDataSubCase)
QX_DEFINE_OBJECT(QxVmkDataAnalysisStep)
QX_DEFINE_OBJECT(QxVmkDataInitialCondition)
QX_DEFINE_OBJECT(QxVmkDataLinearStaticSolverParam)
QX_DEFINE_OBJECT(QxVmkDataEigenSolverParam)
QX_DEFINE_OBJECT(QxVmkDataModelAttribute)

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
