#include "host/data/coordinate_system.h"
#include "host/data/fem.h"
#include "host/data/function.h"
#include "host/data/material.h"
#include "host/data/mesh.h"

namespace KELVOR::ORBEX::VMK {

QxVmkDataObject::~QxVmkDataObject() = default;

QxVmkDataFemDynamic* StandInNewFemDynamic(int idCount, int valueCount) {
  auto* dynamic = QxVmkDataFemDynamic::New("default");
  dynamic->SetFem(QxVmkDataFem::New("default"));
  dynamic->GetFem()->SetNIds(idCount);
  dynamic->GetFem()->SetNValues(valueCount);
  return dynamic;
}

QX_DEFINE_OBJECT(StandInSystem)
QX_DEFINE_OBJECT(QxVmkDataCoordinateSystemMatrix)
QX_DEFINE_OBJECT(QxVmkDataCoordinateSystemEuler)
QX_DEFINE_OBJECT(QxVmkDataFem)
QX_DEFINE_OBJECT(QxVmkDataFemDynamic)
QX_DEFINE_OBJECT(QxVmkDataFunction)
QX_DEFINE_OBJECT(QxVmkDataMaterialValue)
QX_DEFINE_OBJECT(QxVmkDataMaterialValueSet)
QX_DEFINE_OBJECT(QxVmkDataMaterial)
QX_DEFINE_OBJECT(QxVmkDataMeshNodeSet)
QX_DEFINE_OBJECT(QxVmkDataMeshElementSet)
QX_DEFINE_OBJECT(QxVmkDataRegion)

}  // namespace KELVOR::ORBEX::VMK
