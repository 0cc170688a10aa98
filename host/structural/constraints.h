// Constrain sets and the constraints in them.
#pragma once

#include "host/data/fem.h"
#include "host/data/object_set.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

class QxVmkDataConstrainSet : public QxVmkDataObject {
  QX_OBJECT(QxVmkDataConstrainSet, QxVmkDataObject)
  QX_CATEGORY(category::kConstrainSet)
  QX_GROUP(QxVmkGroupPointer, Constrain)
};

// Per entry a node, its coordinate system and six flags.
class QxVmkDataSinglePointConstrain : public QxVmkDataObject {
  QX_OBJECT(QxVmkDataSinglePointConstrain, QxVmkDataObject)
  QX_PART_FROM(QxVmkDataFemDynamic, FemDynamic, StandInNewFemDynamic(0, 0))
};

// Per term a node, its coordinate system, a coefficient and a component.
class QxVmkDataMultiPointConstrain : public QxVmkDataObject {
  QX_OBJECT(QxVmkDataMultiPointConstrain, QxVmkDataObject)
  QX_LINK(QxVmkDataFemDynamic, FemDynamic)
  QX_GROUP(QxVmkGroupInt32, DegreeOfFreedom)
};

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
