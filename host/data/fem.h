// Where a load or a constraint acts and with which values.
#pragma once

#include "host/data/containers.h"

namespace KELVOR::ORBEX::VMK {

// What the id group lists.
enum class ApplyType { Entities = 0, Regions = 1 };

// One entry is NIds ids and NValues values.
class QxVmkDataFem : public QxVmkDataObject {
  QX_OBJECT(QxVmkDataFem, QxVmkDataObject)
  QX_VALUE(ApplyType, ApplyType)
  QX_VALUE(int, NIds, 1)
  QX_VALUE(int, NValues, 1)
  QX_GROUP(QxVmkGroupInt32, Id)
  QX_GROUP(QxVmkGroupDouble, ValueDouble)
  QX_GROUP(QxVmkGroupInt32, ValueInt32)
};

// Each group is empty, or has one id for all entries, or one per entry.
class QxVmkDataFemDynamic : public QxVmkDataObject {
  QX_OBJECT(QxVmkDataFemDynamic, QxVmkDataObject)
  QX_VALUE(bool, DomainDependent, true)  // false in the frequency domain
  QX_GROUP(QxVmkGroupInt32, CoordinateSystem)
  QX_GROUP(QxVmkGroupInt32, MagnitudeFunction)
  QX_GROUP(QxVmkGroupInt32, PhaseFunction)
  QX_PART(QxVmkDataFem, Fem)
};

}  // namespace KELVOR::ORBEX::VMK
