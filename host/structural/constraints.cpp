#include "host/structural/constraints.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

QxVmkDataFemDynamic* QxVmkDataSinglePointConstrain::NewFemDynamic() {
  auto* dynamic = QxVmkDataFemDynamic::New("default");
  dynamic->GetFem()->SetNValues(6);
  return dynamic;
}

QX_DEFINE_OBJECT(QxVmkDataConstrainSet)
QX_DEFINE_OBJECT(QxVmkDataSinglePointConstrain)
QX_DEFINE_OBJECT(QxVmkDataMultiPointConstrain)

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
