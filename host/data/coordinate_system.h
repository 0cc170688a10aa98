// Coordinate systems: an origin and three axes in the basic system. The type name says how a point
// is given in one: "eMatrix" (rectangular), "Cylinder" or "eEuler" (spherical).
#pragma once

#include "host/data/containers.h"
#include "host/data/object_set.h"

namespace KELVOR::ORBEX::VMK {

class QxVmkDataCoordinateSystem : public QxVmkDataObject {
  QX_OBJECT(QxVmkDataCoordinateSystem, QxVmkDataObject)
  QX_CATEGORY(category::kCoordinateSystem)
  QX_GROUP(QxVmkGroupDouble, Origin, 0.0, 0.0, 0.0)
  QX_GROUP(QxVmkGroupDouble, XAxis, 1.0, 0.0, 0.0)
  QX_GROUP(QxVmkGroupDouble, YAxis, 0.0, 1.0, 0.0)
  QX_GROUP(QxVmkGroupDouble, ZAxis, 0.0, 0.0, 1.0)
};

// Rectangular and cylindrical.
class QxVmkDataCoordinateSystemMatrix : public QxVmkDataCoordinateSystem {
  QX_OBJECT(QxVmkDataCoordinateSystemMatrix, QxVmkDataCoordinateSystem)
};

class QxVmkDataCoordinateSystemEuler : public QxVmkDataCoordinateSystem {
  QX_OBJECT(QxVmkDataCoordinateSystemEuler, QxVmkDataCoordinateSystem)
};

}  // namespace KELVOR::ORBEX::VMK
