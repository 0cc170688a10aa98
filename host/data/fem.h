// Where a load or a constraint acts and with which values.
#pragma once

#include "host/data/containers.h"

namespace KELVOR::ORBEX::VMK {

// What the id group lists.
enum class ApplyType { Entities = 0, Regions = 1 };

class QxVmkDataFemDynamic;

// For the objects that have both from `New` on.
QxVmkDataFemDynamic* StandInNewFemDynamic(int idCount, int valueCount);

// One entry is NIds ids and NValues values.
class QxVmkDataFem : public QxVmkDataObject {
  QX_OBJECT(QxVmkDataFem, QxVmkDataObject)
  QX_READ_ONLY(ApplyType, ApplyType)
  QX_READ_ONLY(int, NIds)
  QX_VALUE(int, NValues)
  QX_GROUP(QxVmkGroupInt32, Id)
  QX_GROUP(QxVmkGroupDouble, ValueDouble)
  QX_GROUP(QxVmkGroupInt32, ValueInt32)

  friend QxVmkDataFemDynamic* StandInNewFemDynamic(int, int);
};

// Each group is empty, or has one id for all entries, or one per entry.
class QxVmkDataFemDynamic : public QxVmkDataObject {
  QX_OBJECT(QxVmkDataFemDynamic, QxVmkDataObject)
  QX_VALUE(int, DomainDependent)  // 0 in the frequency domain, else 1
  QX_GROUP(QxVmkGroupInt32, CoordinateSystem)
  QX_GROUP(QxVmkGroupInt32, MagnitudeFunction)
  QX_HANDLE(QxVmkGroupInt32, PhaseFunction)
  QX_LINK(QxVmkDataFem, Fem)
};

}  // namespace KELVOR::ORBEX::VMK
