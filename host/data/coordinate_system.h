// Coordinate systems: an origin and three axes in the basic system. The type name says how a point
// is given in one: "eMatrix" (rectangular), "Cylinder" or "eEuler" (spherical).
#pragma once

#include "host/data/containers.h"
#include "host/data/object_set.h"

namespace KELVOR::ORBEX::VMK {

class StandInSystem : public QxVmkDataObject {
  QX_OBJECT(StandInSystem, QxVmkDataObject)
  QX_CATEGORY(category::kCoordinateSystem)
  QX_GROUP(QxVmkGroupDouble, Origin)
  QX_GROUP(QxVmkGroupDouble, XAxis)
  QX_GROUP(QxVmkGroupDouble, YAxis)
  QX_GROUP(QxVmkGroupDouble, ZAxis)
};

// Rectangular and cylindrical.
class QxVmkDataCoordinateSystemMatrix : public StandInSystem {
  QX_OBJECT(QxVmkDataCoordinateSystemMatrix, StandInSystem)
};

class QxVmkDataCoordinateSystemEuler : public StandInSystem {
  QX_OBJECT(QxVmkDataCoordinateSystemEuler, StandInSystem)
};

}  // namespace KELVOR::ORBEX::VMK
