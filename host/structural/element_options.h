// What beams, connectors and rigid elements carry besides their nodes and their property.
#pragma once

#include "host/data/containers.h"
#include "host/data/object_set.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

enum class SpringDofType { Translation = 0, Rotation = 1 };
enum class SpringDirType { AlongElement = 0, ByComponent = 1 };

enum class WeldConnectType {
  Align = 0,
  ElementIds = 1,
  ElementPatches = 2,
  PropertyPatches = 3,
  GridIds = 4,
};

// An option has an id of its own from `New` on.
class QxVmkDataElementOption : public QxVmkDataObject {
  QX_CATEGORY(category::kElementOption)

 protected:
  explicit QxVmkDataElementOption(std::string typeName);
  ~QxVmkDataElementOption() override;
};

class QxVmkDataElementBeamOption : public QxVmkDataElementOption {
  QX_OBJECT(QxVmkDataElementBeamOption, QxVmkDataElementOption)
  QX_GROUP(QxVmkGroupDouble, Direction)
  QX_GROUP(QxVmkGroupInt32, PinA)  // a flag for each rotation
  QX_GROUP(QxVmkGroupInt32, PinB)
  QX_GROUP(QxVmkGroupInt32, OffsetRefCsys)
  QX_GROUP(QxVmkGroupDouble, EndPointOffsetA)
  QX_GROUP(QxVmkGroupDouble, EndPointOffsetB)
};

class QxVmkDataElementBushOption : public QxVmkDataElementOption {
  QX_OBJECT(QxVmkDataElementBushOption, QxVmkDataElementOption)
  QX_VALUE(int, RefCoordinateSystemOfPointA)
  QX_VALUE(int, RefCoordinateSystemOfPointB)
};

class QxVmkDataElementGapOption : public QxVmkDataElementOption {
  QX_OBJECT(QxVmkDataElementGapOption, QxVmkDataElementOption)
  QX_GROUP(QxVmkGroupDouble, Direction)
};

class QxVmkDataElementSprDmpOption : public QxVmkDataElementOption {
  QX_OBJECT(QxVmkDataElementSprDmpOption, QxVmkDataElementOption)
  QX_VALUE(int, DofA)  // 0 to 2 within the type
  QX_VALUE(int, DofB)
  QX_VALUE(SpringDofType, DofType)
  QX_VALUE(SpringDirType, DirType)
  QX_VALUE(int, RefCoordinateSystem)
};

class QxVmkDataElementGroundSpringOption : public QxVmkDataElementOption {
  QX_OBJECT(QxVmkDataElementGroundSpringOption, QxVmkDataElementOption)
  QX_VALUE(int, Component)
  QX_VALUE(int, RefCoordinateSystem)
};

class QxVmkDataElementKREOption : public QxVmkDataElementOption {
  QX_OBJECT(QxVmkDataElementKREOption, QxVmkDataElementOption)
  QX_VALUE(int, IndependentRefCSys)
  QX_VALUE(int, DependentRefCSys)
  QX_GROUP(QxVmkGroupInt32, IndependentDof)  // six flags
};

class QxVmkDataElementDREOption : public QxVmkDataElementOption {
  QX_OBJECT(QxVmkDataElementDREOption, QxVmkDataElementOption)
  QX_VALUE(int, IndependentRefCSys)
  QX_VALUE(int, DependentRefCSys)
  QX_VALUE(double, WeightedFactor, 1.0)
  QX_GROUP(QxVmkGroupInt32, IndependentDof)
  QX_GROUP(QxVmkGroupInt32, DependentDof)
};

class QxVmkDataElementWeldOption : public QxVmkDataElementOption {
  QX_OBJECT(QxVmkDataElementWeldOption, QxVmkDataElementOption)
  QX_VALUE(WeldConnectType, WeldConnectType)
  QX_VALUE(int, RegionAId)
  QX_VALUE(int, RegionBId)
};

class QxVmkDataElementFastenerOption : public QxVmkDataElementOption {
  QX_OBJECT(QxVmkDataElementFastenerOption, QxVmkDataElementOption)
  QX_LINK(QxVmkDataElementWeldOption, ElementWeldOption)
};

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
