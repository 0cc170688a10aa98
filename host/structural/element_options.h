// What beams, connectors and rigid elements carry besides their nodes and their property.
#pragma once

#include "host/data/containers.h"
#include "host/data/object_set.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// Chooses which three components DofA and DofB count in: with Rotation, a DofA of 1 is the second
// rotation. Translation applies until another is set.
enum class SpringDofType { Translation = 0, Rotation = 1 };
enum class SpringDirType { AlongElement = 0, ByComponent = 1 };

// Align is 0 and so what a new weld option holds.
enum class WeldConnectType {
  Align = 0,
  ElementIds = 1,
  ElementPatches = 2,
  PropertyPatches = 3,
  GridIds = 4,
};

// An option has an id of its own from `New` on.
class StandInOption : public QxVmkDataObject {
  // The kinds below do not override this, so the object set returns them all mixed under one
  // category, and a reader has to tell them apart by type.
  QX_CATEGORY(category::kElementOption)

 protected:
  // Runs for every kind through its inherited constructor, which is how each gets its id.
  explicit StandInOption(std::string typeName);
  ~StandInOption() override;
};

// PinA can be set as a whole, but PinB has no public setter and is filled through its handle.
class QxVmkDataElementBeamOption : public StandInOption {
  QX_OBJECT(QxVmkDataElementBeamOption, StandInOption)
  QX_GROUP(QxVmkGroupDouble, Direction)
  QX_GROUP(QxVmkGroupInt32, PinA)  // a flag for each rotation
  QX_HANDLE(QxVmkGroupInt32, PinB)
  QX_GROUP(QxVmkGroupInt32, OffsetRefCsys)
  QX_GROUP(QxVmkGroupDouble, EndPointOffsetA)
  QX_GROUP(QxVmkGroupDouble, EndPointOffsetB)
};

// Both systems start as 0, the id of the basic system in a new model.
class QxVmkDataElementBushOption : public StandInOption {
  QX_OBJECT(QxVmkDataElementBushOption, StandInOption)
  QX_VALUE(int, RefCoordinateSystemOfPointA)
  QX_VALUE(int, RefCoordinateSystemOfPointB)
};

class QxVmkDataElementGapOption : public StandInOption {
  QX_OBJECT(QxVmkDataElementGapOption, StandInOption)
  QX_GROUP(QxVmkGroupDouble, Direction)
};

// DirType starts as AlongElement, and setting DofA or DofB does not change it, so a spring that
// acts by component needs SetDirType as well.
class QxVmkDataElementSprDmpOption : public StandInOption {
  QX_OBJECT(QxVmkDataElementSprDmpOption, StandInOption)
  QX_VALUE(int, DofA)  // 0 to 2 within the type
  QX_VALUE(int, DofB)
  QX_VALUE(SpringDofType, DofType)
  QX_WRITE_ONLY(SpringDirType, DirType)
  QX_VALUE(int, RefCoordinateSystem)
};

// Has a single component and no DofType beside it, unlike the spring and damper option.
class QxVmkDataElementGroundSpringOption : public StandInOption {
  QX_OBJECT(QxVmkDataElementGroundSpringOption, StandInOption)
  QX_VALUE(int, Component)
  QX_VALUE(int, RefCoordinateSystem)
};

// Only the independent side has flags here; the dependent side has just its coordinate system.
class QxVmkDataElementKREOption : public StandInOption {
  QX_OBJECT(QxVmkDataElementKREOption, StandInOption)
  QX_VALUE(int, IndependentRefCSys)
  QX_VALUE(int, DependentRefCSys)
  QX_GROUP(QxVmkGroupInt32, IndependentDof)  // six flags
};

// Unlike the option above, this one lists components for both sides. WeightedFactor starts at 0.0,
// so a caller that wants any weight has to set it.
class QxVmkDataElementDREOption : public StandInOption {
  QX_OBJECT(QxVmkDataElementDREOption, StandInOption)
  QX_VALUE(int, IndependentRefCSys)
  QX_VALUE(int, DependentRefCSys)
  QX_VALUE(double, WeightedFactor)
  QX_GROUP(QxVmkGroupInt32, IndependentDof)
  QX_GROUP(QxVmkGroupInt32, DependentDof)
};

// The regions are named by id, not linked, so this option does not keep them alive; they need an
// owner of their own.
class QxVmkDataElementWeldOption : public StandInOption {
  QX_OBJECT(QxVmkDataElementWeldOption, StandInOption)
  QX_VALUE(WeldConnectType, WeldConnectType)
  QX_VALUE(int, RegionAId)
  QX_VALUE(int, RegionBId)
};

// The weld option inside is null until set, and the link then shares in owning it. It is a full
// option that takes its own number from the counter, so the two ids differ.
class QxVmkDataElementFastenerOption : public StandInOption {
  QX_OBJECT(QxVmkDataElementFastenerOption, StandInOption)
  QX_LINK(QxVmkDataElementWeldOption, ElementWeldOption)
};

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
